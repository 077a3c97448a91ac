#include "engine/core/Noise.h"

#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float PerlinNoise(float x, float y) {
    glm::vec2 p(std::isfinite(x) ? x : 0.0f, std::isfinite(y) ? y : 0.0f);
    // glm's classic noise lies in about [-1, 1].
    return std::clamp(glm::perlin(p) * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
