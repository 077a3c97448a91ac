#pragma once
// The game's screenshot: a PNG of the next frame drawn, written to a path the game names. The file appears whole
// (it is written beside its target and renamed over it), so the game may wait for it to exist. The service in use
// is reached through FrameCaptures(); until a platform sets one, the null service writes nothing, ever, and says
// so in the log. Main thread only.
#include <filesystem>

namespace engine::platform {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Asks for the next frame drawn, as a PNG at `path`. A later request replaces one not yet served.
    virtual void CaptureNextFrame(const std::filesystem::path& path) = 0;
};

class NullFrameCapture final : public FrameCapture {
public:
    void CaptureNextFrame(const std::filesystem::path& path) override;
};

// The service in use. Never null.
FrameCapture& FrameCaptures();
// Installs a service the caller keeps alive while it is installed; nullptr returns to the null service.
void SetFrameCaptures(FrameCapture* service);

}  // namespace engine::platform
