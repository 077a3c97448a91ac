#include "engine/store/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::optional<std::string> Fail(ReadError* error, ReadFailure failure, std::string message) {
    if (error) *error = ReadError{failure, std::move(message)};
    return std::nullopt;
}

ReadFailure FailureOfErrno(int e) {
    return e == ENOENT || e == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes, ReadError* error) {
    // Non-blocking so that opening a pipe without a writer returns at once instead of waiting for one; the type
    // check below refuses it before any read.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        int e = errno;
        return Fail(error, FailureOfErrno(e), std::strerror(e));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return Fail(error, ReadFailure::Unreadable, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Fail(error, ReadFailure::NotRegular, "not a regular file");
    std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return Fail(error, ReadFailure::TooLarge, tooLarge);

    // The file may grow while it is read: one byte past the limit is enough to know it is too large.
    std::string content;
    content.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            if (content.size() > maxBytes) return Fail(error, ReadFailure::TooLarge, tooLarge);
            content.resize(std::min(maxBytes + 1, content.size() * 2));
        }
        ssize_t n = ::read(fd.Get(), content.data() + used, content.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, ReadFailure::Unreadable, std::strerror(errno));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return Fail(error, ReadFailure::TooLarge, tooLarge);
    content.resize(used);
    return content;
}

}  // namespace engine
