#include "game/state/LevelProgressFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Md5.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"

using engine::Settings;

LevelProgressFile::LevelProgressFile()
    : writer_([](const std::filesystem::path& file, std::string_view content, std::string* error) {
          return engine::WriteFileAtomic(file, content, error);
      }) {}

std::filesystem::path LevelProgressFile::DigestFileOf(const std::filesystem::path& file) {
    std::filesystem::path digests = file;
    digests += kDigestFileSuffix;
    return digests;
}

void LevelProgressFile::Open(const std::filesystem::path& file, std::string salt) {
    file_ = file;
    salt_ = std::move(salt);
    content_.clear();
    diskDigest_.clear();
    uncommitted_ = false;
    open_ = true;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        engine::log::Info("progress: {} does not exist; starting with empty progress", file_.string());
        uncommitted_ = true;
        Commit();
        return;
    }
    Verify(true);
}

std::string LevelProgressFile::Digest(std::string_view content) const {
    engine::Md5 md5;
    md5.Update(salt_);
    md5.Update(content);
    return md5.FinishHex();
}

std::optional<ProgressDigests> LevelProgressFile::ReadDigestFile() const {
    std::filesystem::path file = DigestFileOf(file_);
    engine::ReadError error;
    auto text = engine::ReadWholeFile(file, kMaxProgressDigestsBytes, &error);
    if (!text) {
        if (error.failure != engine::ReadFailure::Missing)
            engine::log::Warn("progress: {} cannot be read ({}); not used", file.string(), error.message);
        return std::nullopt;
    }
    auto digests = ParseProgressDigests(*text);
    if (!digests) engine::log::Warn("progress: {} does not hold two digests; not used", file.string());
    return digests;
}

// The check against every digest a commit may have left. The stored settings speak first; the digest file beside
// the progress file speaks when the settings hold no matching digest (they were lost, reset, damaged, or could
// not be written), so only a file no commit of the game produced is refused.
bool LevelProgressFile::Verify(bool clearOnMismatch) {
    engine::ReadError readError;
    auto read = engine::ReadWholeFile(file_, kMaxFileBytes, &readError);
    std::string content = read.value_or(std::string());
    std::string digest = Digest(content);
    ProgressDigests stored{Settings::GetString(kDigestKey), Settings::GetString(kPreviousDigestKey)};

    bool accepted = false;
    if (digest.empty()) {
        // Without MD5 nothing can be checked; refusing the file would throw away every player's progress.
        engine::log::Warn("progress: {} cannot be checked (no MD5); accepted as it is", file_.string());
        accepted = true;
    } else if (read && digest == stored.current) {
        accepted = true;
    } else if (read && stored.Matches(digest)) {
        engine::log::Warn(
            "progress: the last save of {} was cut off before the file was replaced; the file before it is kept",
            file_.string());
        accepted = true;
    } else if (read) {
        auto beside = ReadDigestFile();
        if (beside && beside->Matches(digest)) {
            engine::log::Warn(
                "progress: the stored settings hold {} digest of {}; the digest kept beside it matches "
                "and the file is kept",
                stored.current.empty() ? "no" : "another", file_.string());
            accepted = true;
        }
    }
    // Only the load path takes the file in and repairs its digests; a check on its own must not drop a batch of
    // saves that is still waiting for its commit, nor write anything.
    if (accepted && !clearOnMismatch) return true;
    if (accepted) {
        content_ = std::move(content);
        diskDigest_ = digest;
        uncommitted_ = false;
        RepairDigests(digest);
        return true;
    }
    if (clearOnMismatch) {
        if (read)
            MoveAside("does not match its digest");
        else
            MoveAside("cannot be used (" + readError.message + ")");
        content_.clear();
        diskDigest_.clear();
        uncommitted_ = true;
        Commit();
    }
    return false;
}

// After a file was accepted, both places hold its digest again, so each can vouch for it on its own.
void LevelProgressFile::RepairDigests(const std::string& digest) {
    if (digest.empty()) return;
    if (Settings::GetString(kDigestKey) != digest) {
        Settings::SetString(kDigestKey, digest);
        Settings::Save();
    }
    auto beside = ReadDigestFile();
    if (beside && beside->current == digest) return;
    std::string error;
    if (!writer_(DigestFileOf(file_), FormatProgressDigests({digest, ""}), &error))
        engine::log::Warn("progress: the digest beside {} could not be written ({})", file_.string(), error);
}

void LevelProgressFile::MoveAside(const std::string& reason) {
    std::filesystem::path bad = file_.string() + ".bad";
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        engine::log::Error("progress: {} is missing; progress starts empty", file_.string());
        return;
    }
    std::filesystem::rename(file_, bad, ec);  // replaces an older .bad file
    if (ec) {
        engine::log::Error("progress: {} {} and cannot be moved aside ({}); progress starts empty", file_.string(),
                           reason, ec.message());
        return;
    }
    engine::log::Error("progress: {} {}; moved aside to {} and progress starts empty", file_.string(), reason,
                       bad.string());
}

LevelRecord LevelProgressFile::Load(int world) const {
    if (!IsRecordWorld(world)) return kDefaultLevelRecord;
    std::size_t offset = static_cast<std::size_t>(world) * kSlotBytes;
    if (offset >= content_.size()) return kDefaultLevelRecord;
    std::string_view slot = std::string_view(content_).substr(offset, kSlotBytes);
    return RecordFromParts(SplitAtCommas(slot)).value_or(kDefaultLevelRecord);
}

bool LevelProgressFile::Save(int world, const LevelRecord& record, bool commit) {
    if (!IsRecordWorld(world)) {
        engine::log::Warn("progress: world {} has no record slot; nothing saved", world);
        return false;
    }
    std::string text = FormatLevelRecord(record);
    std::size_t offset = static_cast<std::size_t>(world) * kSlotBytes;
    if (content_.size() < offset + text.size()) content_.resize(offset + text.size(), '\0');
    content_.replace(offset, text.size(), text);
    uncommitted_ = true;
    return commit ? Commit() : true;
}

bool LevelProgressFile::Commit() {
    ProgressDigests digests{Digest(content_), diskDigest_};
    Settings::SetString(kPreviousDigestKey, digests.previous);
    Settings::SetString(kDigestKey, digests.current);
    if (!Settings::Save()) {
        engine::log::Error("progress: the digest of {} could not be saved; the file is left as it was", file_.string());
        return false;
    }
    // The same pair beside the file, and only then the file: whichever of the two places survives a crash knows
    // both the file on disk and the one replacing it.
    std::string error;
    if (!writer_(DigestFileOf(file_), FormatProgressDigests(digests), &error)) {
        engine::log::Error("progress: the digest beside {} could not be written ({}); the file is left as it was",
                           file_.string(), error);
        return false;
    }
    if (!writer_(file_, content_, &error)) {
        engine::log::Error("progress: {} could not be written ({}); the last saved progress stays", file_.string(),
                           error);
        return false;
    }
    diskDigest_ = std::move(digests.current);
    uncommitted_ = false;
    return true;
}
