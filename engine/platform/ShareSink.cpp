/*
 * Keeps one non-owning pointer to the installed sink and looks it up on every Shares call. With
 * nullptr there, the caller gets a static null sink that just logs.
 */
#include "engine/platform/ShareSink.h"

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

NullShareSink& NullSink() {
    static NullShareSink sink;
    return sink;
}

ShareSink*& Installed() {
    static ShareSink* sink = nullptr;
    return sink;
}

}  // namespace

void NullShareSink::Share(const ShareIntent& intent) {
    log::Info("no share on this platform: {} {}", intent.type, intent.stream);
}

ShareSink& Shares() {
    ShareSink* s = Installed();
    return s ? *s : NullSink();
}

void SetShares(ShareSink* sink) { Installed() = sink; }

}  // namespace engine::platform
