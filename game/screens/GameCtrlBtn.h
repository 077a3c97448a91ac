#pragma once
// A control button of the level content: every click goes to the running game mode (OnControlButton), which
// answers with the click's sound, and a few action codes act here too: 1000 hides the button (its parent with
// target 1) and 101 shows a rewarded video that pays coins. Code 11 closes the mode's help and 10 runs its paid
// action; those the mode does.
//
// Sound: soundMode 1 clicks at the press; the mode's answer then plays too (1 a click, -1 the reward sound), so a
// paid action that succeeds clicks twice. Any other soundMode is the answer when the mode has no say.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace QarvGame {

class GameCtrlBtn : public engine::Component {
public:
    static constexpr int kRewardedVideoCode = 101;
    static constexpr int kHideCode = 1000;
    // The reward kind of the video: coins in the main scene.
    static constexpr int kVideoRewardKind = 1;

    // --- set in the scene, in declaration order ---
    int code = 0;
    int target = 0;  // code 1000: 1 hides the parent instead of the button
    int soundMode = 1;
    engine::Ref<engine::ui::Image> image;      // shaken by a paid action that succeeds
    engine::Ref<engine::ui::TextLabel> label;  // the button's caption
    engine::Ref<engine::ui::Button> button;    // the button on this object, taken at start

    void Start() override;
    void OnClick();
};

}  // namespace QarvGame
