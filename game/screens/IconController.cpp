/*
 * Steps through a list of number texts and hands the current one to the preview model's animator.
 * A pointer press in the same frame takes precedence over the key, as only one branch runs.
 */
#include "game/screens/IconController.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/text/StrictParse.h"

void IconController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (animationNumbers.empty()) return;
        // From the initial -1 the first press gives 0; with three entries, 2 wraps to 0.
        currentIndex = currentIndex + 1 >= static_cast<int>(animationNumbers.size()) ? 0 : currentIndex + 1;
        ApplyCurrent();
    } else if (engine::Input::GetKeyDown(engine::Key::Digit2) && currentIndex >= 0) {
        ApplyCurrent();
    }
}

void IconController::ApplyCurrent() {
    // Checked again here because the public list may have shrunk since the index was set.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(animationNumbers.size())) return;
    const std::string& text = animationNumbers[static_cast<std::size_t>(currentIndex)];
    std::optional<int> number = engine::text::ParseInt(text);
    engine::SceneObject* target = previewTarget.Get();
    auto* animator = target ? target->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!number || !animator) return;
    animator->SetInteger(kParameter, *number);
    engine::log::Info("actions {}", text);
}
