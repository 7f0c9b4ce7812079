/*
 * Checks that an instance made while another is alive reports it, and that one made after both are
 * destroyed reports none.
 */
#include "win32/kit/SingleInstance.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SingleInstance, ALaterCopySeesTheFirstUntilItEnds) {
    {
        const SingleInstance first;
        EXPECT_FALSE(first.AnotherCopyRuns());
        const SingleInstance second;
        EXPECT_TRUE(second.AnotherCopyRuns());
    }
    const SingleInstance afterwards;
    EXPECT_FALSE(afterwards.AnotherCopyRuns());
}

}  // namespace
}  // namespace quillet
