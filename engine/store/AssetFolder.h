#pragma once
// The read-only asset folder (the translation table and other shipped data). It is found relative to the
// executable, so a binary runs from its build tree and from an installed tree alike:
//   <exe dir>/../share/tavik   an installed tree (<prefix>/bin/tavik beside <prefix>/share/tavik)
//   <exe dir>/share/tavik      the build tree, where the build places the assets beside the binary
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct AssetFolder {
    // The folders looked at for an executable at `executable`, in the order they are tried.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);
    // The first candidate that is a folder, or nullopt when none is.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& executable);
    // The running program's own file, resolved through /proc/self/exe; empty when that cannot be read.
    static std::filesystem::path RunningExecutable();

    // Sets the folder the game reads its assets from (start-up, or a test that links the libraries).
    static void Set(const std::filesystem::path& folder);
    // The folder set last; empty until one is set.
    static const std::filesystem::path& Path();
};

}  // namespace engine
