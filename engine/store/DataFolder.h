#pragma once
// The persistent data folder: from --data-dir, else $XDG_DATA_HOME/tavik, else ~/.local/share/tavik.
#include <filesystem>

namespace engine {

struct DataFolder {
    // Sets the folder explicitly (the driver's --data-dir, tests). An empty path returns to the default.
    static void Set(const std::filesystem::path& folder);
    // The folder, created when missing.
    static std::filesystem::path Path();
    // The folder a given environment selects, without creating it.
    static std::filesystem::path Resolve(const char* xdgDataHome, const char* home);
};

}  // namespace engine
