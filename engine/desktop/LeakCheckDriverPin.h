#pragma once
// For the address sanitizer's leak check only. Mesa unloads its GL driver when the display closes; memory the
// driver still reached from its own globals then looks leaked, with stacks that point into a library no longer
// there, so no suppression can name them. Keeping the driver loaded for the rest of the process keeps that memory
// reachable, and leaks anywhere else are still reported. Does nothing in other builds.
namespace engine::desktop {

// Call once a GL context exists (the driver is loaded then).
void PinGlDriverForLeakCheck();

}  // namespace engine::desktop
