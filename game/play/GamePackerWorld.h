#pragma once
// One world: a pack of levels played with one level content template. A plain record set in the scene; the
// round controller instantiates its content, the world choice shows its name and level count, and the game modes
// read whether it is an endless (arcade) world.
#include <string>

#include "engine/core/Template.h"

namespace Qarv {

struct GamePackerWorld {
    // The level count a player can never reach: what "unlimited" reads as.
    static constexpr int kUnlimitedLevels = 987654321;

    bool isArcadeMode = false;    // endless play without a target score
    std::string name;             // translation key body of the world's name; empty: no translated part
    std::string nameExt;          // appended to the display name (the whole name when `name` is empty)
    int maxLevel = 0;             // 0: the game-wide level cap; below 0: unlimited
    engine::Template mainPrefab;  // the world's level content

    // maxLevel when above 0, the game-wide level cap for 0, kUnlimitedLevels below 0.
    int GetMaxLevel() const;
    // nameExt alone when `name` is empty; otherwise the translation of prefix + name, followed by nameExt.
    std::string GetDisplayName(const std::string& prefix) const;
};

}  // namespace Qarv
