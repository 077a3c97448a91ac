/*
 * Keeps one non-owning pointer to the installed source and looks it up on every ScreenSnapshots
 * call, so nullptr falls back to the built-in null source.
 */
#include "engine/platform/ScreenSnapshot.h"

namespace engine::platform {
namespace {

NullScreenSnapshot& NullSource() {
    static NullScreenSnapshot source;
    return source;
}

ScreenSnapshot*& Installed() {
    static ScreenSnapshot* source = nullptr;
    return source;
}

}  // namespace

ScreenSnapshot& ScreenSnapshots() {
    ScreenSnapshot* s = Installed();
    return s ? *s : NullSource();
}

void SetScreenSnapshots(ScreenSnapshot* source) { Installed() = source; }

}  // namespace engine::platform
