/*
 * Resolves the asset folder from the running executable's path and hands it to AssetFolder::Set;
 * on failure it reports to stderr without calling Set.
 */
#include "app/AssetsBesideExecutable.h"

#include <cstdio>
#include <string>

#include "engine/store/AssetFolder.h"

bool UseAssetsBesideExecutable() {
    std::filesystem::path exe = engine::AssetFolder::RunningExecutable();
    if (exe.empty()) {
        std::fputs("tavik: asset folder not found: /proc/self/exe cannot be read to place it\n", stderr);
        return false;
    }
    if (auto folder = engine::AssetFolder::Find(exe)) {
        engine::AssetFolder::Set(*folder);
        return true;
    }
    auto candidates = engine::AssetFolder::Candidates(exe);
    // front() needs at least one candidate. Three of them give "A (nor B, C)", a single one just
    // "A".
    std::string line = "tavik: asset folder not found: " + candidates.front().string();
    for (std::size_t i = 1; i < candidates.size(); ++i) line += (i == 1 ? " (nor " : ", ") + candidates[i].string();
    if (candidates.size() > 1) line += ")";
    std::fprintf(stderr, "%s\n", line.c_str());
    return false;
}
