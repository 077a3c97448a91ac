#pragma once
// The screenshot of a run that draws nothing: a placeholder picture of the screen's size, plainly not a frame of
// the game, written `delayFrames` frames after the request as a real capture would be written after its frame
// is drawn. A delay of 0 never writes, for runs that exercise the game's wait for a capture that does not come.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/FrameCapture.h"

namespace engine::standin {

class PlaceholderCapture final : public platform::FrameCapture {
public:
    explicit PlaceholderCapture(int delayFrames);
    ~PlaceholderCapture() override;
    PlaceholderCapture(const PlaceholderCapture&) = delete;
    PlaceholderCapture& operator=(const PlaceholderCapture&) = delete;

    void CaptureNextFrame(const std::filesystem::path& path) override;

private:
    void AfterFrame();
    int delayFrames_;
    int hook_ = 0;
    std::optional<std::filesystem::path> pending_;
    int framesLeft_ = 0;
};

}  // namespace engine::standin
