#include "game/play/RoundTarget.h"

#include <cmath>
#include <cstdint>

int RoundTargetFor(int level) {
    std::int64_t product = (std::int64_t{201} - level) * level;
    float target = std::floor(static_cast<float>(product) / 400.0f + 5.0f);
    // Below 1 there is no target; above 1 the curve never passes 30, so the conversion is always in range.
    if (!(target >= 1.0f)) return 0;
    return static_cast<int>(target);
}
