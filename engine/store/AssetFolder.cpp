/*
 * Looks for the shipped assets near the executable and remembers one chosen folder for the whole
 * process. Find only reports a folder; Path returns nothing useful until a caller has passed one
 * to Set.
 */
#include "engine/store/AssetFolder.h"

#include <system_error>

namespace engine {
namespace {
std::filesystem::path& Chosen() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::vector<std::filesystem::path> AssetFolder::Candidates(const std::filesystem::path& executable) {
    std::filesystem::path dir = executable.parent_path();
    // For /opt/bin/tavik the first entry becomes /opt/share/tavik. The ".." is removed by text
    // alone, without consulting the disk.
    return {(dir / ".." / "share" / "tavik").lexically_normal(), (dir / "share" / "tavik").lexically_normal()};
}

std::optional<std::filesystem::path> AssetFolder::Find(const std::filesystem::path& executable) {
    for (const auto& folder : Candidates(executable)) {
        std::error_code ec;
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        if (std::filesystem::is_directory(folder, ec)) return folder;
    }
    return std::nullopt;
}

std::filesystem::path AssetFolder::RunningExecutable() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

void AssetFolder::Set(const std::filesystem::path& folder) { Chosen() = folder; }

const std::filesystem::path& AssetFolder::Path() { return Chosen(); }

}  // namespace engine
