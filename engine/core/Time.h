#pragma once
// Frame time. The engine advances it once per frame; the headless driver steps a fixed dt.
#include <cstdint>

namespace engine {

struct Time {
    static float DeltaTime();  // scaled seconds of this frame
    static float UnscaledDeltaTime();
    static double Now();  // scaled seconds since start
    static double UnscaledNow();
    static std::uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static constexpr float kFixedDeltaTime = 0.02f;
    static float FixedDeltaTime() { return kFixedDeltaTime; }
};

}  // namespace engine
