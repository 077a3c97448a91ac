#pragma once
// The engine's log: plain English lines to stderr and, once a data folder is known, to "tavik.log" in it.
// Tests can capture lines with ScopedLogCapture to assert on what was reported.
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// A log file is kept below this size: the line that would pass it first moves the file to "<file>.1" (replacing
// the older copy there) and starts a new one, so the log never holds more than twice this on disk.
inline constexpr std::uintmax_t kLogFileLimit = 1024u * 1024u;

// Appends every line to `file` from now on (the previous log file, if any, is closed). A file already at its limit
// is moved to "<file>.1" first.
void OpenFile(const std::filesystem::path& file, std::uintmax_t limitBytes = kLogFileLimit);
void CloseFile();
// Silences stderr output (the file and captures still receive lines); tests turn it off to keep output short.
void SetEcho(bool echo);

// Collects every line written while it lives. Captures nest.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // True when some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;

private:
    friend void Write(Level, std::string_view);
    std::vector<std::string> lines_;
};

}  // namespace engine::log
