#pragma once
// Echoes of a picture that converge on it while it fades in. When it starts (by playCount, the effects' shared
// rule, and only with a spread other than zero) it spawns rows x copiesPerRow copies of the picture beside it:
// offset sideways by the spread's x (+x and -x with two copies per row, a random offset within it otherwise) and
// upward by the spread's y per row, enlarged by copyScaleFactor and transparent. Row r fades its copies to
// copyAlpha from r x rowDelay seconds on, slides them back onto the picture from (r + 1) x rowDelay, and removes
// them after (r + 2) x copyDuration. The picture itself fades in from transparent over fadeInTime.
//
// A copy is the picture alone (its image or sprite, and its rectangle), drawn behind it; it carries no SpriteShake,
// so the echoes never echo.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Qarv::ImageEffect {

class SpriteShake : public engine::Component {
public:
    glm::vec3 spread{10.0f, 16.0f, 0.0f};
    int rows = 2;
    int copiesPerRow = 2;
    float copyAlpha = 0.3f;
    float fadeInTime = 4.0f;
    float copyDuration = 1.5f;
    float rowDelay = 1.2f;
    float copyScaleFactor = 1.1f;
    bool onImage = true;  // the picture is a UI image; else a sprite renderer
    glm::vec3 pictureScale{1.0f};
    int playCount = 1;

    void Start() override;
    void PlayEchoes();

private:
    template <class Picture>
    void Echo();
};

}  // namespace Qarv::ImageEffect
