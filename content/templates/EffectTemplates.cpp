/*
 * Registers three effect templates by name, each a function that fits out the root object it is
 * given. The hit burst and the rising coin label are plain engine parts, timed by a delayed
 * destroy and by tweens. The earned-coins pop-up builds a badge with a coin and an amount, then
 * hands those pieces to an EarnedCoinsManager on the same root.
 */
#include "content/templates/EffectTemplates.h"

#include "content/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/state/EarnedCoinsManager.h"

namespace content {
namespace {

constexpr glm::vec4 kCoinGold = Rgb(0xFFD54A);

}  // namespace

void RegisterEffectTemplates() {
    engine::Templates::Register(kHitParticleTemplate, [](engine::SceneObject& root) {
        auto& burst = root.AddComponent<engine::ParticleSystem>();
        burst.loop = false;
        burst.duration = 0.6f;
        burst.rateOverTime = 0.0f;
        // With the steady rate at zero, all 24 particles come from this one burst at time 0.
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
        // The system runs for 0.6 s and a particle lives 0.5 s, so even a late one would be gone
        // by 1.1 s.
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
        // Waits 1.4 s and takes 1 s, so the label is fully clear at 2.4 s, just before its
        // removal; the rise ends at 2 s.
        engine::tween::Fade(label, 0.0f, 1.0f).SetDelay(1.4f);
    });
    engine::Templates::Register(kEarnedCoinsTemplate, [](engine::SceneObject& root) {
        Node popup(root);
        auto& rect = popup.Add<engine::ui::RectTransform>();
        // The root is only a point to hang from; the badge brings its own size.
        rect.sizeDelta = {0.0f, 0.0f};
        rect.SetAnchoredPosition({0.0f, 330.0f});  // over the top of a panel's card, under the coin total
        auto& canvas = popup.Add<engine::ui::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortOrder = kEarnedCoinsSortOrder;
        Node badge = popup.Image("Badge", Place::At({0, 0}, {460, 170}), Rgb(0x1B2433, 0.92f), "Qarv/Images/Btn/Rect");
        badge.Image("Coin", Place::Corner({0, 0.5f}, {30, 0}, {120, 120}), kCoinGold, "Qarv/Images/Btn/Coin");
        Node amount = badge.Label("Amount", "+0", Place::Corner({0, 0.5f}, {170, 0}, {270, 150}),
                                  {100, kCoinGold, engine::ui::TextAnchor::MiddleLeft});
        // The loop reaches the badge and the coin; the amount is a TextLabel, so it needs its own
        // line.
        for (auto* image : badge->GetComponentsInChildren<engine::ui::Image>(true)) image->raycastTarget = false;
        amount.Get<engine::ui::TextLabel>().raycastTarget = false;
        auto& coins = popup.Add<Qarv::EarnedCoinsManager>();
        coins.movingPart = &badge.Object();
        coins.exitSide = Qarv::EarnedCoinsManager::kTop;
        coins.amountLabel = &amount.Get<engine::ui::TextLabel>();
    });
}

}  // namespace content
