#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/text/TextFaults.h"

namespace engine::log {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t limit = kLogFileLimit;
    std::uintmax_t size = 0;  // bytes in the file now
    bool echo = true;
    std::vector<ScopedLogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

// Moves the full file to its one old copy and opens a new, empty one. Called with the mutex held.
void Rotate(LogState& s) {
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::path old = s.path;
    old += ".1";
    std::filesystem::rename(s.path, old, ec);
    // A file that cannot be moved is started over instead: the log must not grow without bound.
    if (ec)
        std::fprintf(stderr, "[warning] could not keep %s as %s: %s\n", s.path.c_str(), old.c_str(),
                     ec.message().c_str());
    s.file.open(s.path, std::ios::trunc);
    s.size = 0;
}

// The text layer cannot reach the log; its reports of bad texts from data come here as warnings.
void ReportTextFault(std::string_view message) { Write(Level::Warning, message); }
[[maybe_unused]] const bool textFaultsLogged = (text::SetFaultReporter(&ReportTextFault), true);

}  // namespace

void Write(Level level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (s.file.is_open()) {
        std::string line = fmt::format("[{}] {}\n", Prefix(level), text);
        if (s.size > 0 && s.size + line.size() > s.limit) Rotate(s);
        s.file << line;
        s.file.flush();
        s.size += line.size();
    }
    for (auto* capture : s.captures) capture->lines_.emplace_back(text);
}

void OpenFile(const std::filesystem::path& file, std::uintmax_t limitBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = file;
    s.limit = limitBytes;
    std::error_code ec;
    s.size = std::filesystem::file_size(file, ec);
    if (ec) s.size = 0;
    if (s.size >= s.limit)
        Rotate(s);
    else
        s.file.open(file, std::ios::app);
}

void CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
}

void SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

ScopedLogCapture::ScopedLogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

ScopedLogCapture::~ScopedLogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

bool ScopedLogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int ScopedLogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

}  // namespace engine::log
