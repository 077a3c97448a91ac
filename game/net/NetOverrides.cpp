/*
 * Keeps one process-wide set of overrides, which each call to the setter replaces whole.
 */
#include "game/net/NetOverrides.h"

namespace net {

namespace {
NetOverrides current;
}

const NetOverrides& CurrentNetOverrides() { return current; }
void SetNetOverrides(NetOverrides overrides) { current = std::move(overrides); }

}  // namespace net
