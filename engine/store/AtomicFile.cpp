/*
 * Replaces a file through a temporary one beside it, and clears up temporaries whose process ended
 * before the rename. Both halves rest on one naming scheme: the writer appends the infix and its
 * process id, and the cleaner reads the id back to tell its own files from abandoned ones.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DiskSteps.h"
#include "engine/text/StrictParse.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryInfix = ".tmp.";

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view data, const std::string& file) {
    while (!data.empty()) {
        AnnounceDiskStep(DiskStep::Write, file);
        // write may take fewer bytes than offered, so the loop offers the rest again: with 4 of 10
        // bytes taken, 6 remain.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The process id in a temporary file's name, or nullopt for any other name.
std::optional<long long> TemporaryOwner(std::string_view name) {
    // The last infix counts, so a target whose own name contains one still yields the right id:
    // "a.tmp.5.tmp.77" gives 77. With nothing before the infix there is no target name, and the
    // file is not ours.
    auto at = name.rfind(kTemporaryInfix);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    std::string_view digits = name.substr(at + kTemporaryInfix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    auto pid = text::ParseInt64(digits);
    if (!pid || *pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content, std::string* error) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    // Kept beside the target because rename cannot cross file systems. The id separates processes,
    // not threads, so two calls for one target in the same process must not overlap.
    std::string tmp = target.string() + std::string(kTemporaryInfix) + std::to_string(::getpid());
    AnnounceDiskStep(DiskStep::Create, tmp);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "open " + tmp);
    bool written = WriteAll(fd, content, tmp);
    if (written) AnnounceDiskStep(DiskStep::Sync, tmp);
    // The content must reach the disk before the rename, or a power loss could leave the target's
    // name on an incomplete file.
    if (!written || ::fsync(fd) != 0) {
        // The message is built before close and unlink, which may change errno.
        Fail(error, "write " + tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return Fail(error, "close " + tmp);
    }
    AnnounceDiskStep(DiskStep::Rename, target.string());
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        Fail(error, "rename " + tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    AnnounceDiskStep(DiskStep::SyncFolder, dir.string());
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const long long self = ::getpid();
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        auto owner = TemporaryOwner(name);
        if (!owner || *owner == self) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::error_code removeError;
        // When the file is already gone, remove returns false without an error, and the file is
        // neither counted nor logged.
        if (std::filesystem::remove(it->path(), removeError)) {
            log::Info("removed {}, left by a save that was cut off", it->path().string());
            ++removed;
        } else if (removeError) {
            log::Warn("could not remove {}, left by a save that was cut off: {}", it->path().string(),
                      removeError.message());
        }
    }
    return removed;
}

}  // namespace engine
