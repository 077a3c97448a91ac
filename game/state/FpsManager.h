#pragma once
// The frame rate in a text label: frames counted over a window of `interval` seconds of game time, shown once
// per window through `format`. Off unless the scene switches it on: when `running` is false as it starts, it
// removes its object (and the label on it).
//
// The window's end moves on by exactly `interval` each time, so after a stall longer than a window the next
// frames each close a window (showing small rates) until the window has caught up with the clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class TextLabel;
}

namespace QarvPlugin {

class FpsManager : public engine::Component {
public:
    float interval = 1.0f;  // seconds; 0 or below counts as 1
    double startTime = 0;
    double nextUpdate = 0;
    int frames = 0;
    bool running = false;
    int fps = -1;  // until the first window ends
    std::string format = "{0} FPS";
    engine::Ref<engine::ui::TextLabel> label;

    // One frame at game time `now`: counts it and, when the window is over, measures and shows the rate.
    void CountFrame(double now);
    // The window as it would start at `now`.
    void Restart(double now);

    void Start() override;
    void Update() override;

private:
    float Interval() const { return interval > 0.0f ? interval : 1.0f; }
};

}  // namespace QarvPlugin
