#include "content/templates/EffectTemplates.h"

#include "content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace content {

void RegisterEffectTemplates() {
    engine::Templates::Register(kHitParticleTemplate, [](engine::SceneObject& root) {
        auto& burst = root.AddComponent<engine::ParticleSystem>();
        burst.loop = false;
        burst.duration = 0.6f;
        burst.rateOverTime = 0.0f;
        burst.bursts = {{0.0f, 24}};
        burst.startLifetime = 0.5f;
        burst.startSpeed = 4.0f;
        burst.startSize = 0.25f;
        burst.endSize = 0.0f;
        burst.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
        burst.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
        burst.gravityModifier = 0.4f;
        burst.shape = engine::ParticleShape::Sphere;
        burst.shapeRadius = 0.2f;
        engine::Eng().DestroyAfter(&root, 1.2f);
    });
    engine::Templates::Register(kCoinPopupTemplate, [](engine::SceneObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {400.0f, 120.0f};
        auto& label = root.AddComponent<engine::ui::TextLabel>();
        label.fontSize = 80;
        label.color = Rgb(0xFFD54A);
        label.alignment = engine::ui::TextAnchor::MiddleCenter;
        label.raycastTarget = false;
        // The owner removes it after 2.5 s; it rises and fades in that time.
        engine::tween::MoveLocalY(root, 160.0f, 2.0f).SetRelative();
        engine::tween::Fade(label, 0.0f, 1.0f).SetDelay(1.4f);
    });
}

}  // namespace content
