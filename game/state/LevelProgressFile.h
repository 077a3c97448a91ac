#pragma once
// The progress file: one 50-byte slot per world at byte offset world x 50, each holding a record's text from the
// slot's first byte (bytes behind a shorter record keep what they held; zero bytes where the file was shorter).
// A digest of the whole file, MD5 of the salt followed by the file's bytes, is kept in the stored settings under
// "LevelDataHash", and again in "<file>.digest" beside the file (see ProgressDigests), so a file edited outside the
// game is noticed at the next start, while losing the settings alone loses no progress.
//
// Progress is never lost to a crash. The object keeps the file's content in memory; a commit first stores the new
// digest under "LevelDataHash" and the digest of the file still on disk under "LevelDataHashPrev", in one settings
// transaction, then writes the same pair to the digest file, and only then replaces the progress file; each write
// is atomic. At start a file that matches any digest either place holds is accepted (matching a previous one means
// the last commit was cut off before its rename), and both places are brought back to its digest. A file that
// matches none, is not a regular file or is larger than the format allows is moved aside to "<file>.bad" and
// progress starts empty.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/Callback.h"
#include "game/state/LevelRecord.h"
#include "game/state/ProgressDigests.h"

class LevelProgressFile {
public:
    static constexpr const char* kDigestKey = "LevelDataHash";
    static constexpr const char* kPreviousDigestKey = "LevelDataHashPrev";
    static constexpr std::size_t kSlotBytes = 50;
    // The largest file the format has: a slot for every world that has a record.
    static constexpr std::size_t kMaxFileBytes = (static_cast<std::size_t>(kMaxRecordWorld) + 1) * kSlotBytes;
    static constexpr const char* kDigestFileSuffix = ".digest";
    static std::filesystem::path DigestFileOf(const std::filesystem::path& file);

    // Replaces a file atomically; false (with `error` filled) leaves the old file in place.
    using Writer = std::function<bool(const std::filesystem::path&, std::string_view, std::string* error)>;

    LevelProgressFile();

    // Takes `file` as the progress file, salted with `salt`: a missing file is created empty (with the digest of
    // the empty file), an existing one is checked with Verify(true). Whatever this object held before is dropped.
    void Open(const std::filesystem::path& file, std::string salt);
    bool IsOpen() const { return open_; }
    const std::filesystem::path& File() const { return file_; }

    // Reads the file and checks it against the digests. True when it matches "LevelDataHash", or
    // "LevelDataHashPrev", or either digest of the digest file. Without `clearOnMismatch` that is all: it only
    // answers, and changes neither the progress in memory nor any file. With it (the load path), an accepted file
    // has both digest places repaired, its content becomes the progress in memory and any batch of unfinished
    // saves is dropped; on a mismatch (or a path that is not a regular file of at most kMaxFileBytes) the file is
    // moved aside, the progress becomes empty and is committed; false either way.
    bool Verify(bool clearOnMismatch);

    // The record of `world`; the default for a world without a record, out of range, or whose slot does not
    // hold three strict decimal ints.
    LevelRecord Load(int world) const;
    // Writes the record into its slot in memory. With `commit` the change (and any batch before it) reaches the
    // file at once through Commit; without, it waits in memory for the closing Commit of its batch. False when
    // the world is out of range or the commit failed (the change then stays in memory for the next commit).
    bool Save(int world, const LevelRecord& record, bool commit);
    // Brings the progress in memory to the file, with its digests, as described above. False, with a log line,
    // when the settings, the digest file or the file could not be written.
    bool Commit();

    // MD5 of the salt followed by `content`, 32 lower-case hexadecimal digits.
    std::string Digest(std::string_view content) const;
    // The progress as the game knows it: the file's content plus any uncommitted batch.
    const std::string& Content() const { return content_; }
    bool HasUncommittedChanges() const { return uncommitted_; }
    // Tests put a writer here that fails or stops half-way. It writes the digest file too.
    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    // Equal in every field; the writers compare by being set.
    bool operator==(const LevelProgressFile&) const = default;

private:
    std::optional<ProgressDigests> ReadDigestFile() const;
    void RepairDigests(const std::string& digest);
    void MoveAside(const std::string& reason);

    std::filesystem::path file_;
    std::string salt_;
    std::string content_;
    std::string diskDigest_;  // digest of the content known to be in the file now
    bool uncommitted_ = false;
    bool open_ = false;
    Callback<bool(const std::filesystem::path&, std::string_view, std::string* error)> writer_;
};
