#pragma once
// The inside of one tween, shared by the registry and the handles. Only tween factories build these; game code
// holds Tween handles.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };
enum class UpdateMode { Scaled, Unscaled, Fixed };

namespace detail {

struct TweenState {
    // The target the tween is kept under (Kill, IsTweening); nullptr for a tween of no object.
    const Object* key = nullptr;
    std::weak_ptr<char> keyAlive;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    UpdateMode mode = UpdateMode::Scaled;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Reads the start values when the tween first runs (after its delay); false when the target is gone.
    std::function<bool(TweenState&)> start;
    // Puts the target at `eased` progress along its path (`linear` is the uneased time fraction of the current
    // loop); false when the target is gone.
    std::function<bool(float eased, float linear)> apply;

    float elapsed = 0.0f;  // seconds since creation, delay included
    bool started = false;
    bool paused = false;
    bool killed = false;
    // When it was made, so that its first step counts only the time since then.
    double createdAtGameTime = 0.0;
    double createdAtRealTime = 0.0;
    std::uint64_t createdAtFixedPass = 0;  // the registry's fixed pass counter
    bool stepped = false;
};

}  // namespace detail
}  // namespace engine::tween
