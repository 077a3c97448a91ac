/*
 * Pins down how level records are laid out and which forms are accepted. In the file form, world w
 * owns the 50 bytes from w * 50 and its record is three integers, each ended by a comma; in the
 * settings form the same text has a key of its own and a three-digit check field behind it. Tests
 * save through GlobalHelper, compare the raw text and read it back, in several cases after a
 * restart or a reopening so that the answer comes from disk. A record that does not parse reads as
 * kDefaultLevelRecord.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StateFixture.h"

using engine::Settings;

namespace {

class LevelRecords : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        GlobalHelper::EnsureLevelFile();
    }
    // Puts `content` in the progress file with a matching digest, as an earlier run would have left it.
    void PlantFile(const std::string& content) {
        ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(), content));
        // Content and digest change together, so Restart accepts the file and the test reaches the
        // record parser; with the old digest the file would be moved aside first.
        Settings::SetString("LevelDataHash", GlobalHelper::LevelFile().Digest(content));
        Settings::Save();
        Restart();
    }
    // The stored-settings form, as a scene that turns the file off has it.
    GlobalHelper& UseStoredRecords() {
        // No frame is run: saves and loads look the flag up through the instance, so it counts
        // from the moment it is set.
        auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        helper.useLevelFile = false;
        return helper;
    }
};

TEST_F(LevelRecords, AWorldInAnEmptyFileLandsAtItsSlot) {
    ASSERT_TRUE(GlobalHelper::SaveLevelRecord(3, 4, 7, 2, 1));
    // World 3 starts at 3 * 50 = 150 and the gap before it is filled with zero bytes. The file
    // ends at the record's last comma, so world 4 lies past the end; it and the zero-filled slots
    // all read as the default.
    EXPECT_EQ(LevelFileBytes(), std::string(150, '\0') + "4,7,2,");
    for (int w : {0, 1, 2, 4, 9}) EXPECT_EQ(GlobalHelper::LoadLevelRecord(w), kDefaultLevelRecord) << "world " << w;
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(3), (LevelRecord{4, 7, 2}));
    EXPECT_EQ(Settings::GetString("LevelDataHash"),
              GlobalHelper::Md5Hex(GlobalGameHelper::digestSalt + std::string(150, '\0') + "4,7,2,"));
}

TEST_F(LevelRecords, AShorterRecordOverALongerOneLeavesItsTailAndReadsRight) {
    GlobalHelper::SaveLevelRecord(1, 100, 100, 12, 1);
    GlobalHelper::SaveLevelRecord(1, 1, 1, 0, 1);
    // "100,100,12," has 11 characters and "1,1,0," overwrites the first 6, leaving "0,12," behind.
    // Reading stops at the third comma, so the leftover does no harm.
    EXPECT_EQ(LevelFileBytes(), std::string(50, '\0') + "1,1,0,0,12,");
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{1, 1, 0}));
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{1, 1, 0}));
}

TEST_F(LevelRecords, ExtremeValuesFitTheirSlot) {
    // INT_MIN takes 11 characters, so three of them with their commas need 36 of the 50 bytes.
    // World 1 beside it would show a spill.
    GlobalHelper::SaveLevelRecord(0, INT_MIN, INT_MIN, INT_MIN, 1);
    GlobalHelper::SaveLevelRecord(1, INT_MAX, 0, -1, 1);
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{INT_MIN, INT_MIN, INT_MIN}));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{INT_MAX, 0, -1}));
}

TEST_F(LevelRecords, WorldsOutsideTheRecordRangeReadTheDefaultAndWriteNothing) {
    GlobalHelper::SaveLevelRecord(0, 5, 5, 0, 1);
    std::string before = LevelFileBytes();
    // The range has to be tested before the offset is worked out, since INT_MAX * 50 does not fit
    // an int.
    for (int w : {-1, -50, 10001, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(GlobalHelper::SaveLevelRecord(w, 9, 9, 9, 1)) << w;
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(w), kDefaultLevelRecord) << w;
    }
    EXPECT_EQ(LevelFileBytes(), before);
    EXPECT_TRUE(GlobalHelper::SaveLevelRecord(10000, 2, 2, 0, 1));
    // 10000 is the highest world accepted: its slot starts at byte 500000, and "2,2,0," adds 6.
    EXPECT_EQ(LevelFileBytes().size(), 10000u * 50 + 6);
}

TEST_F(LevelRecords, SlotsThatAreNotThreeStrictIntsReadTheDefault) {
    // A field is an optional minus and digits, fits an int and ends with a comma. Spaces, a plus
    // sign, hex, a decimal point, a newline or an empty field break that, and so does "5,7,2"
    // without its last comma.
    const char* slots[] = {"5,7,x,", "5, 7,2,", "+5,7,2,",  "5,7,99999999999,", "5,7,2",
                           "5,,2,",  ",7,2,",   "0x5,7,2,", "5.0,7,2,",         "5,7,2\n,"};
    for (const char* slot : slots) {
        PlantFile(std::string(50, '\0') + slot);
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), kDefaultLevelRecord) << slot;
        EXPECT_FALSE(std::filesystem::exists(dir / "TavikLevelData.txt.bad")) << "the file matched its digest";
    }
    // Leading zeros are accepted, and whatever follows the third comma is ignored.
    PlantFile(std::string(50, '\0') + "-3,007,2,junk");
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{-3, 7, 2}));
}

TEST_F(LevelRecords, AMissingFileIsRecreatedByTheNextSave) {
    GlobalHelper::SaveLevelRecord(0, 3, 4, 1, 1);
    std::filesystem::remove(LevelFile());
    // The record is answered from memory, and the next save writes that whole content out again,
    // not just the world being saved.
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 4, 1}));
    ASSERT_TRUE(GlobalHelper::SaveLevelRecord(2, 6, 6, 0, 1));
    EXPECT_EQ(LevelFileBytes(), std::string("3,4,1,") + std::string(44, '\0') + std::string(50, '\0') + "6,6,0,");
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 4, 1}));
}

TEST_F(LevelRecords, StoredRecordsCarryACheckField) {
    UseStoredRecords();
    ASSERT_TRUE(GlobalHelper::SaveLevelRecord(4, 5, 7, 2, 0));
    std::string stored = Settings::GetString("DATA:LEVEL:4");
    EXPECT_EQ(stored, "5,7,2," + GlobalHelper::RecordCheck("5,7,2,"));
    // The check field is the first three digits of the decimal hash.
    EXPECT_EQ(GlobalHelper::RecordCheck("5,7,2,"), "250") << "XXH32 of the text and salt is 250169145";
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(4), (LevelRecord{5, 7, 2}));
    EXPECT_EQ(LevelFileBytes(), "") << "the file form is not touched";

    // Any other three-digit check field, and every damaged form, reads the default and writes nothing back.
    for (const char* damaged : {"5,7,2,251", "5,7,2,000", "5,7,2,", "5,7,2", "5,7,2,250,", "5,7,x,250", ""}) {
        Settings::SetString("DATA:LEVEL:4", damaged);
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(4), kDefaultLevelRecord) << damaged;
        EXPECT_EQ(Settings::GetString("DATA:LEVEL:4"), damaged);
    }
}

TEST_F(LevelRecords, ShortHashesArePaddedInTheCheckField) {
    UseStoredRecords();
    // XXH32 of "1138,1222,6," and the salt is 33, two digits: the field is "033", written and checked alike.
    EXPECT_EQ(GlobalHelper::RecordCheck("1138,1222,6,"), "033");
    ASSERT_TRUE(GlobalHelper::SaveLevelRecord(0, 1138, 1222, 6, 1));
    EXPECT_EQ(Settings::GetString("DATA:LEVEL:0"), "1138,1222,6,033");
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{1138, 1222, 6}));
}

TEST_F(LevelRecords, StoredRecordsAreSavedAtOnceAndBoundToTheirWorldRange) {
    UseStoredRecords();
    GlobalHelper::SaveLevelRecord(2, 8, 9, 1, 0);
    // Closing and reopening drops whatever was not yet saved, so the record is found if
    // SaveLevelRecord itself wrote it to disk.
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(SettingsFile()));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{8, 9, 1}));
    EXPECT_FALSE(GlobalHelper::SaveLevelRecord(-1, 8, 9, 1, 0));
    EXPECT_FALSE(Settings::Has("DATA:LEVEL:-1"));
    // The planted record has a correct check field, so it is the world number that makes the load
    // give the default.
    Settings::SetString("DATA:LEVEL:-1", "8,9,1," + GlobalHelper::RecordCheck("8,9,1,"));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(-1), kDefaultLevelRecord);
}

}  // namespace
