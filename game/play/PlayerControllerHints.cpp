// PlayerController: hints, the hint button, and whether a lost round may continue.
#include <algorithm>
#include <climits>

#include "engine/store/Settings.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/state/GlobalHelper.h"
#include "game/state/TavikGlobalConfig.h"

using engine::Settings;

namespace {

// Gives nullptr when the button is gone, has no child "Image", or that child has no image
// component; callers then skip the look.
engine::ui::Image* HintImage(const engine::Ref<engine::ui::Button>& button) {
    auto* b = button.Get();
    if (!b) return nullptr;
    auto* child = b->gameObject().FindChild("Image");
    return child ? child->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

void PlayerController::AddHints(int n) {
    // Added in 64 bits and clamped, so a stored 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    long long sum = static_cast<long long>(Settings::GetInt(kHintTotalKey, 0)) + n;
    int count = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    // 0 only refreshes the label and the button.
    if (n != 0) {
        Settings::SetInt(kHintTotalKey, count);
        Settings::Save();
    }
    if (auto* label = hintCountLabel.Get()) label->text = std::to_string(count);
    // Comes after the store because it reads the total back from Settings.
    UpdateHintButton();
}

void PlayerController::UpdateHintButton() {
    if (auto* image = HintImage(hintButton)) {
        // Levels 0 to 4 of world 0 show the fast sprite even with no hints left.
        bool freeLevel = world == 0 && level < 5;
        bool hintsLeft = Settings::GetInt(kHintTotalKey, 0) > 0;
        image->sprite = freeLevel || hintsLeft ? "Qarv/Images/Btn/SpeedFast" : "Qarv/Images/Btn/SpeedNormal";
    }
    ResetHintButtonLook();
}

void PlayerController::ResetHintButtonLook() {
    if (auto* image = HintImage(hintButton)) {
        // Stops a running tween first, as it could overwrite the colour and fill set below.
        engine::tween::Kill(*image);
        image->color = {1.0f, 1.0f, 1.0f, 0.2f};
        image->fillAmount = 1.0f;
    }
    if (auto* button = hintButton.Get()) button->SetEnabled(true);
}

// The split list keeps an empty text at each end: ",0," has size 3, ",0,3," has 4.
bool PlayerController::CanContinueRound() const {
    if (GlobalHelper::GetCoins() < TavikGlobalConfig::Current().continuePrice) return false;
    const Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    bool guard = panels.ContinueGuard();
    int threshold = panels.ContinueThreshold();
    // With one stick unlocked, the guard keeps the continue for players who went on to a second one.
    if (guard && unlockedSticks.size() <= 3) return false;
    // A negative threshold sets no world limit; with 2, worldMax 2 refuses and 3 allows.
    return threshold < 0 || threshold < worldMax;
}
