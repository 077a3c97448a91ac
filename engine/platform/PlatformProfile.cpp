/*
 * Keeps one process-wide platform value, Desktop until Set replaces it, which Current returns.
 */
#include "engine/platform/PlatformProfile.h"

namespace engine::platform {
namespace {
Platform g_platform = Platform::Desktop;
}

Platform PlatformProfile::Current() { return g_platform; }
void PlatformProfile::Set(Platform platform) { g_platform = platform; }

}  // namespace engine::platform
