/*
 * Supplies the desktop functions when TAVIK_HAS_DESKTOP is not defined.
 */
#include "app/HeadlessRun.h"

#ifndef TAVIK_HAS_DESKTOP
bool HasDesktop() { return false; }
void RegisterDesktopScenes() {}
int RunDesktop(const DriverOptions&, const std::string&) { return 1; }
#endif
