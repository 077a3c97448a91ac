#pragma once
// Settings put on an animation controller once, when its object starts: each record of `clipList` in order, by
// its type (0 a cross-fade to a state over a share of its length, 1 a trigger, 2 a bool, 3 a float, 4 an int).
// Having applied them the component removes itself; without an animation controller on its object it applies
// nothing and stays.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace QarvGamePlugin {

struct AnimatorClipInfo {
    std::string clipName;  // a state or parameter name of the animation controller
    float clipTime = 0.0f;
    int clipType = 0;
};

class AnimatorSetClip : public engine::Component {
public:
    static constexpr int kCrossFade = 0;
    static constexpr int kTrigger = 1;
    static constexpr int kBool = 2;
    static constexpr int kFloat = 3;
    static constexpr int kInteger = 4;

    std::vector<AnimatorClipInfo> clipList;

    void Start() override;

    // One record on `animator`; a type outside 0-4 changes nothing.
    static void Apply(engine::Animator& animator, const AnimatorClipInfo& info);
};

}  // namespace QarvGamePlugin
