/*
 * Counts frames and writes the rate to a label at each window's end. Start sets the first window,
 * and Update feeds it one frame at a time while running is set.
 */
#include "game/state/FpsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/TextLabel.h"

namespace QarvPlugin {

void FpsManager::Restart(double now) {
    nextUpdate = now + Interval();
    startTime = now;
    frames = 0;
    fps = -1;
}

void FpsManager::CountFrame(double now) {
    ++frames;
    if (now <= nextUpdate) return;
    // Divides by the window's nominal length and drops the fraction: 29 frames in 0.5 seconds show
    // 58.
    fps = static_cast<int>(static_cast<float>(frames) / Interval());
    frames = 0;
    nextUpdate += Interval();
    if (auto* l = label.Get()) l->text = engine::text::Format(format, fps);
}

void FpsManager::Start() {
    if (!running) {
        engine::Destroy(&gameObject());
        return;
    }
    Restart(engine::Time::Now());
}

void FpsManager::Update() {
    if (running) CountFrame(engine::Time::Now());
}

}  // namespace QarvPlugin
