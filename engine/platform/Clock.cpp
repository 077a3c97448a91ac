/*
 * Reads time through one replaceable function.
 */
#include "engine/platform/Clock.h"

namespace engine::platform {
namespace {

// A function-local static is built on first use, so other static initialisers can ask for the
// time.
std::function<Clock::TimePoint()>& Source() {
    static std::function<Clock::TimePoint()> source;
    return source;
}

}  // namespace

Clock::TimePoint Clock::Now() {
    auto& source = Source();
    return source ? source() : std::chrono::system_clock::now();
}

void Clock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }

}  // namespace engine::platform
