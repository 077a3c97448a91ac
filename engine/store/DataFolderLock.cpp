/*
 * Takes an exclusive lock on a file in the data folder and holds it by keeping the descriptor
 * open. Acquire drops any earlier lock first, so after a failed attempt the object holds nothing.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    Release();
    std::filesystem::path file = folder / kLockFileName;
    // Close-on-exec, so that a program the game starts (a link opener) does not keep the folder locked after the
    // game has ended.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so an existing lock file that is read-only can still be locked.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            if (error) *error = "another running game uses " + folder.string();
            return Result::InUse;
        }
        if (error) *error = "cannot lock " + file.string() + ": " + std::strerror(e);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void DataFolderLock::Release() {
    // Closing the descriptor gives up the lock. The file stays: deleting it could let two games
    // lock different files under one name.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
