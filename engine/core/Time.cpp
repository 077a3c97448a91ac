/*
 * Forwards each time query to the engine's single clock, so all callers read the same frame
 * values.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::DeltaTime() { return Engine::Get().GetClock().dt; }
float Time::UnscaledDeltaTime() { return Engine::Get().GetClock().unscaledDt; }
double Time::Now() { return Engine::Get().GetClock().now; }
double Time::UnscaledNow() { return Engine::Get().GetClock().unscaledNow; }
std::uint64_t Time::FrameCount() { return Engine::Get().GetClock().frame; }
float Time::TimeScale() { return Engine::Get().GetClock().timeScale; }
// A negative scale is stored as 0, so -0.5 becomes 0; large values are not capped.
void Time::SetTimeScale(float scale) { Engine::Get().GetClock().timeScale = scale < 0 ? 0 : scale; }

}  // namespace engine
