// The progress file stands on its own when the stored settings are lost: the digest kept beside it vouches for
// it, while a file edited by hand is still refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StateFixture.h"
#include "engine/core/Log.h"

using engine::Settings;

namespace {

namespace fs = std::filesystem;

// Each test saves through SaveProgress, damages the settings, the digest file or the progress
// file, restarts, and asks what a new run makes of it. RemoveSettings has to come before
// RestartWithWhateverSettings, which opens whatever the test has left at the settings path.
class ProgressWithoutSettings : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        GlobalHelper::EnsureLevelFile();
    }
    fs::path BadFile() const { return dir / "TavikLevelData.txt.bad"; }
    fs::path DigestFile() const { return dir / "TavikLevelData.txt.digest"; }
    // The salt goes in front of the content, so a plain MD5 of the file's bytes would not match
    // the digest in the settings.
    std::string DigestOf(const std::string& content) {
        return GlobalHelper::Md5Hex(GlobalGameHelper::digestSalt + content);
    }
    // An ASSERT that fails in a helper leaves only the helper, so the calling test still runs on.
    // The last argument is not part of the record: (0, 3, 5, 1, 1) loads back as {3, 5, 1}.
    void SaveProgress() {
        ASSERT_TRUE(GlobalHelper::SaveLevelRecord(0, 3, 5, 1, 1));
        ASSERT_TRUE(GlobalHelper::SaveLevelRecord(2, 9, 9, 4, 1));
    }
    // The check for the .bad file matters as much as the values: it shows that the progress file
    // was accepted in place and never set aside.
    void ExpectProgress() {
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), (LevelRecord{3, 5, 1}));
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{9, 9, 4}));
        EXPECT_FALSE(fs::exists(BadFile()));
    }
    // A new run whose settings may not open at all.
    void RestartWithWhateverSettings() {
        // The result of Open goes unchecked because a folder or foreign bytes may lie at that
        // path. EnsureLevelFile runs last, so the progress file is judged against the settings
        // just opened.
        engine::Engine::Reset();
        ResetGameState();
        Settings::ResetForTests();
        Settings::Open(SettingsFile());
        GlobalHelper::EnsureLevelFile();
    }
    void RemoveSettings() {
        Settings::ResetForTests();
        // SQLite keeps recent writes in the "-wal" file and its index in "-shm", so removing the
        // main file alone could leave old data behind. remove_all also copes with a missing path
        // and with the folder one case creates.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(SettingsFile().string() + suffix);
    }
};

TEST_F(ProgressWithoutSettings, LosingTheSettingsKeepsAnUntouchedFile) {
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& settings);
    };
    // RemoveSettings runs before spoil, so the "deleted" case has nothing left to do and the
    // others create their file or folder on a free path.
    const Case cases[] = {
        {"deleted", [](const fs::path&) {}},
        {"emptied", [](const fs::path& f) { std::ofstream(f).close(); }},
        {"bytes that are no database", [](const fs::path& f) { std::ofstream(f) << std::string(3000, 'q'); }},
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::ResetForTests();
        ASSERT_TRUE(Settings::Open(SettingsFile()));
        SaveProgress();
        RemoveSettings();
        c.spoil(SettingsFile());
        RestartWithWhateverSettings();
        ExpectProgress();
        // Clears what spoil left behind; otherwise the next round's asserted Open would meet a
        // folder or bytes that are no database.
        RemoveSettings();
    }
}

TEST_F(ProgressWithoutSettings, ResetOrStaleSettingsKeepAnUntouchedFile) {
    SaveProgress();
    // Settings reset to nothing, and settings that hold the digest of an older file (a copy put back).
    Settings::DeleteAll();
    ASSERT_TRUE(Settings::Save());
    Restart();
    ExpectProgress();
    EXPECT_EQ(Settings::GetString("LevelDataHash"), DigestOf(LevelFileBytes())) << "the settings are repaired";
    // Neither the current nor the previous digest in the settings now fits the file, since both
    // belong to other contents. Only the digest file can still vouch for it.
    Settings::SetString("LevelDataHash", DigestOf("1,1,1,"));
    Settings::SetString("LevelDataHashPrev", DigestOf(""));
    ASSERT_TRUE(Settings::Save());
    Restart();
    ExpectProgress();
}

TEST_F(ProgressWithoutSettings, AFileEditedByHandIsStillRefused) {
    SaveProgress();
    std::string edited = LevelFileBytes();
    edited[0] = '9';
    // Writing straight to the path bypasses SaveLevelRecord, so the digest file still describes
    // the bytes from before the edit.
    ASSERT_TRUE(engine::WriteFileAtomic(LevelFile(), edited));
    RemoveSettings();
    RestartWithWhateverSettings();
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0), kDefaultLevelRecord);
    // The refused bytes are kept whole under the .bad name. A missing .bad file reads as "" here
    // and fails the comparison.
    EXPECT_EQ(engine::ReadWholeFile(BadFile()).value_or(""), edited);
}

TEST_F(ProgressWithoutSettings, AnOldFolderWithoutTheDigestFileGetsOne) {
    SaveProgress();
    fs::remove(DigestFile());
    // This restart still has its settings, which vouch for the file while the digest file is gone.
    // The second restart has no settings, so it passes only if the digest file written here is
    // good.
    Restart();
    ExpectProgress();
    ASSERT_TRUE(fs::exists(DigestFile()));
    RemoveSettings();
    RestartWithWhateverSettings();
    ExpectProgress();
}

TEST_F(ProgressWithoutSettings, ADamagedDigestFileIsRewrittenFromTheSettings) {
    SaveProgress();
    for (const char* text : {"", "LevelDataHash zz\nLevelDataHashPrev \n", "garbage"}) {
        SCOPED_TRACE(text);
        fs::remove(DigestFile());
        std::ofstream(DigestFile()) << text;
        Restart();
        ExpectProgress();
        auto rewritten = ParseProgressDigests(engine::ReadWholeFile(DigestFile()).value_or(""));
        // A digest file that is missing or still damaged does not parse, and stopping here keeps
        // the next line from reading an empty optional.
        ASSERT_TRUE(rewritten);
        EXPECT_EQ(rewritten->current, DigestOf(LevelFileBytes()));
    }
}

TEST_F(ProgressWithoutSettings, ASaveCutOffBeforeTheFileIsReplacedIsFoundByTheDigestFile) {
    SaveProgress();
    std::string saved = LevelFileBytes();
    // The settings and the digest file take the new digest; the process dies before the progress file follows.
    GlobalHelper::LevelFile().SetWriter([this](const fs::path& f, std::string_view c, std::string* e) {
        // Only the progress file's own path is refused; everything else goes through the real
        // atomic write, so the digest file is updated while the progress file keeps its old bytes.
        return f == LevelFile() ? false : engine::WriteFileAtomic(f, c, e);
    });
    EXPECT_FALSE(GlobalHelper::SaveLevelRecord(0, 4, 5, 1, 1));
    RemoveSettings();
    RestartWithWhateverSettings();
    // The digest file now lists the unsaved content as current and the bytes on disk as previous.
    // Accepting the previous digest is what lets level 0 still load as {3, 5, 1} rather than be
    // refused.
    ExpectProgress();
    EXPECT_EQ(LevelFileBytes(), saved);
}

TEST_F(ProgressWithoutSettings, DigestFileText) {
    const std::string a(32, 'a'), b = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(FormatProgressDigests({a, b}), "LevelDataHash " + a + "\nLevelDataHashPrev " + b + "\n");
    struct Case {
        std::string text;
        bool valid;
    };
    // The parser is strict: the current digest comes first and must be 32 lower-case hex digits
    // after a single space. Only the previous digest may be empty. The last newline may be
    // missing, but an extra blank line is refused, and a.substr(1) fails with 31 digits.
    const Case cases[] = {
        {FormatProgressDigests({a, b}), true},
        {FormatProgressDigests({a, ""}), true},
        {"LevelDataHash " + a + "\nLevelDataHashPrev " + b, true},
        {"LevelDataHash " + a + "\nLevelDataHashPrev " + b + "\n\n", false},
        {"LevelDataHashPrev " + b + "\nLevelDataHash " + a + "\n", false},
        {"LevelDataHash " + std::string(32, 'A') + "\nLevelDataHashPrev \n", false},
        {"LevelDataHash " + a.substr(1) + "\nLevelDataHashPrev \n", false},
        {"LevelDataHash  " + a + "\nLevelDataHashPrev \n", false},
        {"LevelDataHash \nLevelDataHashPrev " + b + "\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseProgressDigests(c.text).has_value(), c.valid) << c.text;
}

TEST_F(ProgressWithoutSettings, AProgressPathThatIsNoFileOrTooLargeIsSetAsideAtOnce) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* reason;
    };
    // Opening a pipe for reading blocks until a writer appears, so the kind of file has to be
    // checked before it is opened, or this case would hang.
    const Case cases[] = {
        {"a pipe nobody writes to", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "not a regular file"},
        {"larger than the format allows",
         [](const fs::path& f) {
             // resize_file needs an existing file, so an empty one is made first and then
             // stretched to one byte over the limit.
             std::ofstream(f).close();
             fs::resize_file(f, LevelProgressFile::kMaxFileBytes + 1);
         },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(LevelFile());
        fs::remove_all(BadFile());
        c.make(LevelFile());
        // The capture has to exist before Restart, because the reason is logged while the progress
        // file is being loaded.
        engine::log::ScopedLogCapture capture;
        Restart();
        EXPECT_TRUE(capture.Contains(c.reason));
        // symlink_status looks at the entry itself and does not open it, so it works for the pipe
        // and the folder as well as for a plain file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(BadFile())));
        EXPECT_EQ(LevelFileBytes(), "") << "a new, empty progress file";
        EXPECT_TRUE(GlobalHelper::SaveLevelRecord(0, 2, 2, 0, 1));
    }
}

}  // namespace
