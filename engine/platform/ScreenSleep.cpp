/*
 * Keeps the last time-out asked for, as given, in one process-wide integer.
 */
#include "engine/platform/ScreenSleep.h"

namespace engine::platform {
namespace {
int g_timeout = ScreenSleep::kSystemSetting;
}

void ScreenSleep::SetTimeout(int seconds) { g_timeout = seconds; }
int ScreenSleep::Timeout() { return g_timeout; }

}  // namespace engine::platform
