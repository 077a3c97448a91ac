#pragma once
#include <string>

#include "app/DriverOptions.h"

// Runs the game without a window: fixed time step, the input script replayed on the game clock. Returns the
// process exit code (2 for an unreadable or malformed input script).
int RunHeadless(const DriverOptions& options, const std::string& firstScene);

// The desktop window loop; present when the build has the desktop layer.
bool HasDesktop();
// Registers the scenes the desktop layer brings (its gallery); nothing without it.
void RegisterDesktopScenes();
int RunDesktop(const DriverOptions& options, const std::string& firstScene);
