#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/text/TextFaults.h"

namespace engine::log {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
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

// The text layer cannot reach the log; its reports of bad texts from data come here as warnings.
void ReportTextFault(std::string_view message) { Write(Level::Warning, message); }
[[maybe_unused]] const bool textFaultsLogged = (text::SetFaultReporter(&ReportTextFault), true);

}  // namespace

void Write(Level level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << '[' << Prefix(level) << "] " << text << '\n';
        s.file.flush();
    }
    for (auto* capture : s.captures) capture->lines_.emplace_back(text);
}

void OpenFile(const std::filesystem::path& file) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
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
