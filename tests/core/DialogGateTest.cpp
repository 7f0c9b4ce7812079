#include "core/dialogs/DialogGate.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DialogGate, ACloseDuringDialogsWaitsForTheLastOneToEnd) {
    DialogGate gate;
    EXPECT_TRUE(gate.MayClose());  // nothing open: at once
    gate.Enter();
    gate.Enter();  // a file dialog inside the lap list's
    EXPECT_TRUE(gate.Open());
    EXPECT_FALSE(gate.MayClose());
    EXPECT_FALSE(gate.Leave());  // one still open
    EXPECT_TRUE(gate.Leave());   // the last: the close happens now
    EXPECT_FALSE(gate.Open());
    // Told once; a later dialog ends with nothing waiting.
    gate.Enter();
    EXPECT_FALSE(gate.Leave());
    // An end without a beginning leaves the gate shut, never below nothing.
    EXPECT_FALSE(gate.Leave());
    EXPECT_TRUE(gate.MayClose());
}

}  // namespace
}  // namespace quillet
