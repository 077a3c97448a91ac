/*
 * Passes link requests to the installed opener, or to a null one that logs the address.
 */
#include "engine/platform/LinkOpener.h"

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

NullLinkOpener& NullOpener() {
    static NullLinkOpener opener;
    return opener;
}

LinkOpener*& Installed() {
    static LinkOpener* opener = nullptr;
    return opener;
}

}  // namespace

void NullLinkOpener::OpenLink(const std::string& url) { log::Info("no link opener on this platform: {}", url); }

LinkOpener& Links() {
    LinkOpener* o = Installed();
    return o ? *o : NullOpener();
}

// Only the pointer is stored, so clear it before destroying the opener.
void SetLinks(LinkOpener* opener) { Installed() = opener; }

}  // namespace engine::platform
