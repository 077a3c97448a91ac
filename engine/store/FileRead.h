#pragma once
// Reading a whole file that came from outside the game's control (a script on the command line, the progress file
// a player may have touched, an asset). Only regular files are read, and only up to a size the caller names: a
// folder, a device, a pipe or a socket is refused without reading or waiting, and so is a file above the limit,
// so no path can make a reader hang or exhaust memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The limit for callers without a format of their own.
inline constexpr std::size_t kDefaultReadLimit = 16u * 1024u * 1024u;

enum class ReadFailure {
    Missing,     // nothing at the path
    NotRegular,  // a folder, device, pipe or socket
    TooLarge,    // above the caller's limit
    Unreadable,  // no permission or an input/output error
};

struct ReadError {
    ReadFailure failure = ReadFailure::Unreadable;
    std::string message;  // plain English, without the path: "not a regular file", "larger than 16777216 bytes"
};

// The whole file, or nullopt (with `error` filled) when it is missing, not a regular file, above `maxBytes`, or
// cannot be read. A symbolic link is followed to what it names.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kDefaultReadLimit,
                                         ReadError* error = nullptr);

}  // namespace engine
