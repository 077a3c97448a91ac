#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to progress along its path. Every curve is exactly
// 0 at 0 and 1 at 1; the Back and Elastic curves overshoot in between, Bounce stays within [0, 1].
namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// A new tween eases with this unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at time fraction t; t is clamped to [0, 1] (NaN counts as 0).
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
