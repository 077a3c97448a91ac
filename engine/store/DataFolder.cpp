/*
 * Chooses the folder for persistent data and creates it on request. An explicitly set folder wins;
 * otherwise each Path call reads the environment again, so nothing is cached.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& Explicit() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) { Explicit() = folder; }

std::filesystem::path DataFolder::Resolve(const char* xdgDataHome, const char* home) {
    // A relative value such as "data" is ignored, since it would depend on the working directory.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "tavik";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tavik";
    return std::filesystem::temp_directory_path() / "tavik";
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder =
        Explicit().empty() ? Resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) : Explicit();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The path is still returned, so a caller cannot tell from the result that creation failed.
    if (ec) log::Error("cannot create data folder {}: {}", folder.string(), ec.message());
    return folder;
}

}  // namespace engine
