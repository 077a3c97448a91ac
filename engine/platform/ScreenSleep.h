#pragma once
// The screen's sleep time-out as the game asks for it. The desktop layer reads it to allow or hold off the
// screen saver; headless runs only keep the value.
namespace engine::platform {

struct ScreenSleep {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    // Seconds of inactivity before the screen may sleep, kNeverSleep, or kSystemSetting (the default).
    static void SetTimeout(int seconds);
    static int Timeout();
};

}  // namespace engine::platform
