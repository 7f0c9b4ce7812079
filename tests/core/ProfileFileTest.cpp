/*
 * Tests reading and writing single ini values against a file system held in memory. The fixture
 * gives each test fresh storage and a codec, and the access object built over them is what ReadIni
 * and WriteIni receive. Tests plant and inspect raw bytes in storage.files, so they see the stored
 * form itself and not what a read makes of it.
 */
#include "core/settings/ProfileFile.h"

#include <gtest/gtest.h>

#include "Fakes.h"

namespace quillet {
namespace {

using test::MemoryStorage;

class ProfileFileTest : public ::testing::Test {
protected:
    MemoryStorage storage;
    test::ProfileTextCodec codec;
    // Members are built in the order they are declared, so storage and codec must stay above
    // access.
    ProfileAccess access{storage, codec};
    const std::string path = "C:\\Q\\Quillet.ini";
};

TEST_F(ProfileFileTest, MissingEmptyOrUnnamedReadsAsNotFoundAndKeepsTheValue) {
    storage.files[path] = "[FONT]\r\nSize=\r\nName=x\r\n";
    struct Case {
        std::string file, section, key;
    };
    const Case cases[] = {
        {path, "FONT", "Size"},            // empty value
        {path, "FONT", "Bold"},            // absent key
        {path, "Window", "Name"},          // absent section
        {"C:\\none.ini", "FONT", "Name"},  // absent file
        {"", "FONT", "Name"},
        {path, "", "Name"},
        {path, "FONT", ""},
    };
    for (const Case& c : cases) {
        // A text already in the variable shows that a failed read leaves it alone; an empty start
        // could not tell that from clearing it.
        std::string value = "before";
        EXPECT_FALSE(ReadIni(access, c.file, c.section, c.key, value)) << c.file << " " << c.section << " " << c.key;
        EXPECT_EQ(value, "before");
    }
    std::string value;
    EXPECT_TRUE(ReadIni(access, path, "FONT", "Name", value));
    EXPECT_EQ(value, "x");
}

TEST_F(ProfileFileTest, JapaneseIsStoredInCodePage932AndReadsBack) {
    WriteIni(access, path, "Window", "Title", "月日＋時刻");
    EXPECT_EQ(storage.files[path], "[Window]\r\nTitle=\x8C\x8E\x93\xFA\x81\x7B\x8E\x9E\x8D\x8F\r\n");
    std::string value;
    ASSERT_TRUE(ReadIni(access, path, "Window", "Title", value));
    EXPECT_EQ(value, "月日＋時刻");
}

TEST_F(ProfileFileTest, WriteCreatesTheFileAndIgnoresEmptyNames) {
    EXPECT_FALSE(WriteIni(access, path, "", "K", "v"));
    EXPECT_FALSE(WriteIni(access, path, "S", "", "v"));
    EXPECT_FALSE(WriteIni(access, "", "S", "K", "v"));
    // A refused write and a finished one both return false, so the storage staying empty is the
    // proof.
    EXPECT_TRUE(storage.files.empty());
    EXPECT_FALSE(WriteIni(access, path, "S", "K", "v"));  // always false, as the platform writer
    EXPECT_EQ(storage.files[path], "[S]\r\nK=v\r\n");
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    storage.files[path] = "[S]\r\nK=old\r\n";
    storage.failRead = true;
    // Taking a failed read for an empty file would replace the old contents with this one key.
    WriteIni(access, path, "S", "K", "new");
    storage.failRead = false;
    EXPECT_EQ(storage.files[path], "[S]\r\nK=old\r\n");
}

TEST_F(ProfileFileTest, AFailedReplaceLeavesTheOldFile) {
    storage.files[path] = "[S]\r\nK=old\r\n";
    storage.failReplace = true;
    WriteIni(access, path, "S", "K", "new");
    EXPECT_EQ(storage.files[path], "[S]\r\nK=old\r\n");
}

}  // namespace
}  // namespace quillet
