#pragma once
// The pop-up that shows coins just received: "+" and the amount, popping in with a bounce, sliding off towards
// one side of the screen after a pause, and removing itself. It sits on the root of its template; whoever pays
// the coins instantiates the template under its panel and calls ShowEarnedCoins at once, before it starts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class TextLabel;
}

namespace Qarv {

class EarnedCoinsManager : public engine::Component {
public:
    // Where the pop-up leaves to; any other value does not slide.
    static constexpr int kTop = 0, kRight = 1, kBottom = 2, kLeft = 3, kStay = 4;

    engine::Ref<engine::SceneObject> movingPart;  // its rectangle moves and scales
    int exitSide = kTop;
    float slideDelay = 1.0f;
    float slideDuration = 0.5f;
    float lifetime = 5.0f;
    bool popIn = true;
    engine::Ref<engine::ui::TextLabel> amountLabel;
    int amount = 0;

    // Keeps the amount and shows "+amount".
    void ShowEarnedCoins(int coins);
    // How far the pop-up slides: the longer of the screen's two extents in reference units (the reference
    // width, 1024, and the screen height at that width).
    static float SlideDistance();
    // The anchored position the pop-up slides to from `from` for an exit side; `from` itself when it stays or
    // the side is not one of the five.
    static glm::vec2 SlideTarget(glm::vec2 from, int side, float distance);

    void Start() override;
};

}  // namespace Qarv
