#pragma once
// What the image effects (ImageRectMove, SpriteScaleFrom, SpriteShake) share: the screen edges they slide from and
// to, and when an effect plays by itself as its component starts.
#include <glm/glm.hpp>

namespace Qarv::ImageEffect {

struct ImageEffectMath {
    enum Side : int { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };
    // Side 0 top (0, referenceHeight), 1 right (referenceWidth, 0), 2 bottom (0, -referenceHeight), 3 left
    // (-referenceWidth, 0), in reference units; any other side (0, 0).
    static glm::vec2 ScreenEdgeOffset(int side);
    // A play count of 1 plays at start; -1 plays at start only until the first interstitial pacing step (while the
    // interstitial cycle counter is still -1); other counts never play at start.
    static bool PlaysAtStart(int playCount);
};

}  // namespace Qarv::ImageEffect
