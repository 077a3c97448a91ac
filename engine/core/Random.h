#pragma once
// The engine's one random source for presentation and play variety. Seedable for tests. Values that must be the
// same on every device come from the game's seeded hash draws, never from here.
#include <cstdint>

namespace engine {

struct Random {
    static void Seed(std::uint32_t seed);
    // Uniform int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
};

}  // namespace engine
