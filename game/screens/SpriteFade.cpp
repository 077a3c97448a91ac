/*
 * Fades one graphic's colour through a tween, keeping the RGB it had at wake-up and moving only
 * the alpha. Awake settles which component is the target, its base colour and both alphas;
 * StartFade reads these on each run, so it needs Awake to have run first. Start decides only
 * whether the first fade begins by itself.
 */
#include "game/screens/SpriteFade.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/state/GlobalHelper.h"

namespace tween = engine::tween;

void SpriteFade::Awake() {
    auto& o = gameObject();
    fadeImage = o.GetComponent<engine::ui::Image>();
    fadeSprite = o.GetComponent<engine::ui::SpriteRenderer>();
    fadeText = o.GetComponent<engine::ui::TextLabel>();
    candidates = {fadeImage.Get(), fadeSprite.Get(), fadeText.Get()};
    // With none of the three present, targetKind keeps its default kImage while fadeImage is
    // empty, so HasTarget gives false and StartFade returns early.
    if (auto* image = fadeImage.Get()) {
        targetKind = kImage;
        baseColor = image->color;
    } else if (auto* sprite = fadeSprite.Get()) {
        targetKind = kSprite;
        baseColor = sprite->color;
    } else if (auto* text = fadeText.Get()) {
        targetKind = kText;
        baseColor = text->color;
    }
    // Resolved once, so later fades reuse the same ends: (-1, 0) on a target of alpha 0.8 becomes
    // (0.8, 0).
    if (fadeAlpha.x < 0.0f) fadeAlpha.x = baseColor.a;
    if (fadeAlpha.y < 0.0f) fadeAlpha.y = baseColor.a;
}

void SpriteFade::Start() {
    if (autoStart == 1 || (autoStart == -1 && GlobalHelper::interstitialCycle == -1)) StartFade();
}

bool SpriteFade::HasTarget() const {
    switch (targetKind) {
        case kImage: return static_cast<bool>(fadeImage);
        case kSprite: return static_cast<bool>(fadeSprite);
        case kText: return static_cast<bool>(fadeText);
        default: return false;
    }
}

void SpriteFade::StartFade() {
    fadeTween.Complete();
    glm::vec4 from(glm::vec3(baseColor), fadeAlpha.x);
    glm::vec4 to(glm::vec3(baseColor), fadeAlpha.y);
    auto fade = [&](auto* target) {
        if (!target) return false;
        // Written before the tween starts, so the start alpha already shows during a delay.
        target->color = from;
        fadeTween = tween::Color(*target, to, fadeDuration);
        return true;
    };
    bool fading = targetKind == kImage    ? fade(fadeImage.Get())
                  : targetKind == kSprite ? fade(fadeSprite.Get())
                  : targetKind == kText   ? fade(fadeText.Get())
                                          : false;
    if (!fading) return;  // nothing to fade on this object
    if (fadeDelay > 0.0f) fadeTween.SetDelay(fadeDelay);
    // Counted from now, so the delay is included: duration 1 and delay 0.5 give 1.5 seconds.
    if (destroyAfter) engine::Eng().DestroyAfter(&gameObject(), fadeDuration + fadeDelay);
}
