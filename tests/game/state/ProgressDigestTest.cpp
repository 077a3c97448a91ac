/*
 * Exercises the check that ties the progress file to a stored digest, the MD5 of a salt followed
 * by the file's content. A save first puts the new digest in the settings and then replaces the
 * file; the previous digest is accepted too, so a stop between the two writes leaves a file that
 * still passes. A file that no stored digest vouches for is set aside as .bad and an empty one
 * takes its place. Restart plays the next run, and saves whose last argument is 0 wait in memory
 * for a closing rehash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StateFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Md5.h"

using engine::Settings;

namespace {

class ProgressDigest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        GlobalHelper::EnsureLevelFile();
    }
    std::filesystem::path BadFile() const { return dir / "TavikLevelData.txt.bad"; }
    std::string DigestOf(const std::string& content) {
        // The salt goes in front of the content; the other order would give a different digest.
        return GlobalHelper::Md5Hex(GlobalGameHelper::digestSalt + content);
    }
};

TEST_F(ProgressDigest, AFirstStartCreatesAnEmptyFileWithItsDigest) {
    EXPECT_EQ(LevelFileBytes(), "");
    // Even the empty file gets a digest, so the restart below finds a match and does not set the
    // new file aside.
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf(""));
    Restart();
    EXPECT_FALSE(std::filesystem::exists(BadFile()));
}

TEST_F(ProgressDigest, AnUntouchedFileIsKeptAcrossRestarts) {
    GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1);
    GlobalHelper::SaveLevelRecord(2, 9, 9, 4, 1);
    // Repeated runs show that a passing check leaves file and digest fit to pass again.
    for (int run = 0; run < 3; ++run) {
        Restart();
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 5, 1}));
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{9, 9, 4}));
    }
    EXPECT_TRUE(GlobalHelper::VerifyLevelData(0));
    EXPECT_FALSE(std::filesystem::exists(BadFile()));
}

TEST_F(ProgressDigest, AnEditedFileIsMovedAsideAndProgressStartsEmpty) {
    GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1);
    std::string edited = LevelFileBytes();
    // One changed digit leaves a well-formed record, so it takes the digest to notice the edit.
    // Writing the file directly goes round the save path and leaves the stored digest as it was.
    edited[0] = '9';
    ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(), edited));
    {
        engine::log::ScopedLogCapture capture;
        Restart();
        EXPECT_TRUE(capture.Contains("moved aside"));
    }
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), kDefaultLevelRecord);
    EXPECT_EQ(LevelFileBytes(), "");
    EXPECT_EQ(engine::ReadWholeFile(BadFile()).value_or(""), edited);
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf(""));
    // The empty file now passes, and the next damage replaces the older copy set aside.
    Restart();
    EXPECT_EQ(engine::ReadWholeFile(BadFile()).value_or(""), edited);
    ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(), "1,1,1,"));
    Restart();
    EXPECT_EQ(engine::ReadWholeFile(BadFile()).value_or(""), "1,1,1,");
}

TEST_F(ProgressDigest, VerifyWithoutClearingOnlyAnswers) {
    GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1);
    ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(), "7,7,7,"));
    // With 0 the check just answers; with 1 it also moves the file aside and creates an empty one.
    // Both calls return false, because the result speaks of the file as it was found, not as it
    // was left.
    EXPECT_FALSE(GlobalHelper::VerifyLevelData(0));
    EXPECT_EQ(LevelFileBytes(), "7,7,7,");
    EXPECT_FALSE(std::filesystem::exists(BadFile()));
    EXPECT_FALSE(GlobalHelper::VerifyLevelData(1));
    EXPECT_EQ(LevelFileBytes(), "");
    EXPECT_TRUE(std::filesystem::exists(BadFile()));
}

TEST_F(ProgressDigest, ACheckOnItsOwnKeepsAWaitingBatchAndWritesNothing) {
    GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1);
    std::string saved = LevelFileBytes();
    // The stored digest is one the file no longer has; only the previous one vouches for it.
    Settings::SetString("LevelDataHashPrev", Settings::GetString("LevelDataHash"));
    // The file's real digest now sits in LevelDataHashPrev while LevelDataHash matches nothing on
    // disk, the same picture as after a save that was cut off.
    Settings::SetString("LevelDataHash", DigestOf("not the file"));
    // The last argument 0 keeps this record in memory. A check that loaded the file's content over
    // it would lose the change.
    GlobalHelper::SaveLevelRecord(1, 2, 2, 0, 0);

    EXPECT_TRUE(GlobalHelper::VerifyLevelData(0));
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf("not the file")) << "nothing repaired";
    EXPECT_EQ(LevelFileBytes(), saved);
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{2, 2, 0})) << "the batch still waits";
    // The rehash writes the waiting record out together with a digest of the whole content, so the
    // restart finds both worlds.
    EXPECT_TRUE(GlobalHelper::UpdateLevelDataHash());
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 5, 1}));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{2, 2, 0}));
}

TEST_F(ProgressDigest, ASaveCutOffBetweenItsTwoWritesLosesNothing) {
    GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1);
    std::string saved = LevelFileBytes();
    // The new digest reaches the settings, then the process dies before the file is replaced.
    GlobalHelper::LevelFile().SetWriter([](const std::filesystem::path&, std::string_view, std::string* error) {
        if (error) *error = "simulated crash";
        return false;
    });
    EXPECT_FALSE(GlobalHelper::SaveLevelRecord(0, 4, 5, 1, 1));
    // The digest already describes "4,5,1," while the file still holds "3,5,1,". This order is
    // what the recovery relies on: the older digest still vouches for the older file.
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf(std::string("4,5,1,")));
    {
        engine::log::ScopedLogCapture capture;
        Restart();
        EXPECT_TRUE(capture.Contains("cut off"));
    }
    EXPECT_FALSE(std::filesystem::exists(BadFile()));
    EXPECT_EQ(LevelFileBytes(), saved);
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 5, 1}));
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf(saved)) << "the digest is repaired";
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 5, 1}));
}

TEST_F(ProgressDigest, AFailedWriteIsRetriedByTheNextSave) {
    bool fail = true;
    // `fail` is captured by reference, so the same writer turns from failing to real writing once
    // the flag changes.
    GlobalHelper::LevelFile().SetWriter([&](const std::filesystem::path& f, std::string_view c, std::string* e) {
        return fail ? false : engine::WriteFileAtomic(f, c, e);
    });
    EXPECT_FALSE(GlobalHelper::SaveLevelRecord(0, 2, 2, 0, 1));
    EXPECT_FALSE(GlobalHelper::SaveLevelRecord(1, 3, 3, 0, 1));
    fail = false;
    // A failed save returns false but keeps its record in memory, so this one write carries all
    // three worlds. Were records dropped on failure, worlds 0 and 1 would read the default after
    // the restart.
    EXPECT_TRUE(GlobalHelper::SaveLevelRecord(2, 4, 4, 0, 1));
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{2, 2, 0}));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{3, 3, 0}));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{4, 4, 0}));
    EXPECT_FALSE(std::filesystem::exists(BadFile()));
}

TEST_F(ProgressDigest, ABatchWaitsInMemoryUntilItsClosingRehash) {
    GlobalHelper::SaveLevelRecord(0, 3, 3, 0, 1);
    std::string before = LevelFileBytes();
    std::string digestBefore = Settings::GetString("LevelDataHash");
    // File and digest both stay as they were while the batch is open; changing one without the
    // other would break their match.
    GlobalHelper::SaveLevelRecord(0, 3, 8, 0, 0);
    GlobalHelper::SaveLevelRecord(1, 1, 6, 0, 0);
    EXPECT_EQ(LevelFileBytes(), before);
    EXPECT_EQ(Settings::GetString("LevelDataHash"), digestBefore);
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 8, 0})) << "the batch reads its own changes";
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{1, 6, 0}));

    // A run that ends before the closing rehash keeps the file as it was, still passing its check.
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 3, 0}));
    EXPECT_FALSE(std::filesystem::exists(BadFile()));

    GlobalHelper::SaveLevelRecord(0, 3, 8, 0, 0);
    GlobalHelper::SaveLevelRecord(1, 1, 6, 0, 0);
    EXPECT_TRUE(GlobalHelper::UpdateLevelDataHash());
    Restart();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 8, 0}));
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{1, 6, 0}));
}

TEST_F(ProgressDigest, TheSaltIsThereBeforeAnyManagerWakes) {
    // The progress check can run before GlobalGameHelper exists; its salt comes from class set-up.
    EXPECT_FALSE(GlobalGameHelper::Instance);
    EXPECT_FALSE(GlobalGameHelper::digestSalt.empty());
    GlobalHelper::SaveLevelRecord(0, 2, 2, 0, 1);
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf("2,2,0,"));
    // The unsalted digest must differ, or the salt would play no part in the check.
    EXPECT_NE(Settings::GetString("LevelDataHash"), GlobalHelper::Md5Hex("2,2,0,"));
    Restart();
    // Adding the manager later must leave the salt alone, or the file saved before it would fail
    // its check.
    engine::CreateObject("g").AddComponent<GlobalGameHelper>();
    Frames(1);
    EXPECT_TRUE(GlobalHelper::VerifyLevelData(0));
}

TEST(Md5Hex, GivesLowerCaseHexDigits) {
    EXPECT_EQ(GlobalHelper::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GlobalHelper::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The explicit length keeps the bytes from the zero onward, which a plain literal would lose.
    // The two checks together show that all three bytes are hashed and not just the "a" before the
    // zero.
    EXPECT_EQ(GlobalHelper::Md5Hex(std::string("a\0b", 3)), engine::Md5Hex(std::string("a\0b", 3)));
    EXPECT_NE(GlobalHelper::Md5Hex(std::string("a\0b", 3)), GlobalHelper::Md5Hex("a"));
}

}  // namespace
