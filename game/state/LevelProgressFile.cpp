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

bool LevelProgressFile::Verify(bool clearOnMismatch) {
    auto read = engine::ReadWholeFile(file_);
    std::string content = read.value_or(std::string());
    std::string digest = Digest(content);
    std::string stored = Settings::GetString(kDigestKey);
    std::string previous = Settings::GetString(kPreviousDigestKey);

    bool accepted = false;
    if (digest.empty()) {
        // Without MD5 nothing can be checked; refusing the file would throw away every player's progress.
        engine::log::Warn("progress: {} cannot be checked (no MD5); accepted as it is", file_.string());
        accepted = true;
    } else if (read && digest == stored) {
        accepted = true;
    } else if (read && !previous.empty() && digest == previous) {
        engine::log::Warn("progress: the last save of {} was cut off before the file was replaced; the file before it is kept",
                  file_.string());
        Settings::SetString(kDigestKey, digest);
        Settings::Save();
        accepted = true;
    }
    if (accepted) {
        content_ = std::move(content);
        diskDigest_ = digest;
        uncommitted_ = false;
        return true;
    }
    if (clearOnMismatch) {
        MoveAside();
        content_.clear();
        diskDigest_.clear();
        uncommitted_ = true;
        Commit();
    }
    return false;
}

void LevelProgressFile::MoveAside() {
    std::filesystem::path bad = file_.string() + ".bad";
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        engine::log::Error("progress: {} is missing; progress starts empty", file_.string());
        return;
    }
    std::filesystem::rename(file_, bad, ec);  // replaces an older .bad file
    if (ec) {
        engine::log::Error("progress: {} does not match its digest and cannot be moved aside ({}); progress starts empty",
                   file_.string(), ec.message());
        return;
    }
    engine::log::Error("progress: {} does not match its digest; moved aside to {} and progress starts empty",
               file_.string(), bad.string());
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
    std::string digest = Digest(content_);
    Settings::SetString(kPreviousDigestKey, diskDigest_);
    Settings::SetString(kDigestKey, digest);
    if (!Settings::Save()) {
        engine::log::Error("progress: the digest of {} could not be saved; the file is left as it was", file_.string());
        return false;
    }
    std::string error;
    if (!writer_(file_, content_, &error)) {
        engine::log::Error("progress: {} could not be written ({}); the last saved progress stays", file_.string(), error);
        return false;
    }
    diskDigest_ = std::move(digest);
    uncommitted_ = false;
    return true;
}
