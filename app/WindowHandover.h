#pragma once
// The tavik executable carries no window, sound or font library, so a headless start (tests, scripted runs)
// loads little. A run in a window goes on in the window executable beside it, which carries the desktop layer
// and runs the same driver.

// True in an executable that hands window runs over (tavik, when the build has the desktop layer).
bool HandsOverWindowRuns();
// Replaces this process with the window executable, with the same arguments and environment. Returns, with
// exit code 1 and a message on stderr, only when it cannot be started.
int HandOverToWindow(char** argv);
