#pragma once
// Synthesised clips kept on disk, so each is mixed once per machine and not at every start. A kept clip is one
// file per clip name in the cache folder, carrying the hash of the recipe it was made from and a hash of its
// samples: a file of another recipe, of the wrong size, or whose samples do not match their hash is refused
// with a log line and the clip is made anew and written over it. Without a folder (the default, and in tests)
// clips are made in memory only.
//
// Safe to call from any thread; two threads asking for the same clip at once may both make it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace content {

struct SoundCache {
    // The folder kept clips live in, created when first written; an empty path keeps nothing on disk.
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path Folder();
    // The file clip `name` is kept in (empty without a folder).
    static std::filesystem::path FileFor(std::string_view name);

    // The `count` samples of clip `name` as recipe `recipeHash` makes them: read back when a sound file of that
    // recipe is kept, else made by `make` and kept (a failed write is logged; the samples are still returned).
    static std::vector<float> Samples(std::string_view name, std::uint32_t recipeHash, std::size_t count,
                                      const std::function<std::vector<float>()>& make);
};

}  // namespace content
