/*
 * Routes capture requests to the installed service, or to a null one that only logs the path.
 */
#include "engine/platform/FrameCapture.h"

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

NullFrameCapture& NullService() {
    static NullFrameCapture service;
    return service;
}

FrameCapture*& Installed() {
    static FrameCapture* service = nullptr;
    return service;
}

}  // namespace

void NullFrameCapture::CaptureNextFrame(const std::filesystem::path& path) {
    log::Info("no screen capture on this platform: {}", path.string());
}

// Looked up at each call, so a newly installed service takes effect from the next call on.
FrameCapture& FrameCaptures() {
    FrameCapture* s = Installed();
    return s ? *s : NullService();
}

void SetFrameCaptures(FrameCapture* service) { Installed() = service; }

}  // namespace engine::platform
