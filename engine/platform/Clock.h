#pragma once
// The device's wall clock. Game code asks here instead of the system clock so tests can set the time.
#include <chrono>
#include <functional>

namespace engine::platform {

struct Clock {
    using TimePoint = std::chrono::system_clock::time_point;
    // Now, from the installed source or else the system clock.
    static TimePoint Now();
    // Replaces the source; an empty function returns to the system clock.
    static void SetSource(std::function<TimePoint()> source);
};

}  // namespace engine::platform
