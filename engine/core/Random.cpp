/*
 * Draws ints and floats from one shared generator with a fixed default seed, so results depend on
 * the order of all earlier draws.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(0x7a5b1c3u);
    return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return min + (max - min) * d(Generator());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
