/*
 * Answers a screenshot request with a drawn placeholder, written a set number of frames later from
 * an after-render hook.
 */
#include "engine/standin/PlaceholderCapture.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/store/PngFile.h"

namespace engine::standin {
namespace {

// A dark picture crossed by two light diagonals: nobody takes it for a frame of the game.
std::vector<std::uint8_t> PlaceholderPixels(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance to each diagonal, cross-multiplied to avoid division. At 1080 x 1920 the
            // limit is 7680, so row 0 is light for x from 0 to 3, as 4 * 1920 is no longer below
            // it.
            bool line = std::abs(x * height - y * width) < 4 * std::max(width, height) ||
                        std::abs(x * height - (height - 1 - y) * width) < 4 * std::max(width, height);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = line ? 200 : 38;
            p[1] = line ? 200 : 48;
            p[2] = line ? 210 : 70;
            p[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

PlaceholderCapture::PlaceholderCapture(int delayFrames) : delayFrames_(delayFrames) {
    hook_ = Eng().AddHook(FramePhase::AfterRender, [this] { AfterFrame(); });
}

// The hook holds this object's pointer, so it must not outlive it.
PlaceholderCapture::~PlaceholderCapture() { Eng().RemoveHook(hook_); }

void PlaceholderCapture::CaptureNextFrame(const std::filesystem::path& path) {
    // Only one request is held: a new one replaces it and restarts the count.
    pending_ = path;
    framesLeft_ = delayFrames_;
}

void PlaceholderCapture::AfterFrame() {
    if (!pending_ || delayFrames_ <= 0) return;
    // With a delay of 2, the first call counts to 1 and returns; the second reaches 0 and writes.
    if (--framesLeft_ > 0) return;
    std::filesystem::path path = std::move(*pending_);
    // Cleared before writing, so a failed write is not retried.
    pending_.reset();
    // A PNG cannot have a zero side.
    int width = std::max(Screen::Width(), 1);
    int height = std::max(Screen::Height(), 1);
    std::string error;
    if (WritePngFile(path, width, height, PlaceholderPixels(width, height), &error))
        log::Info("capture: placeholder picture written to {}", path.string());
    else
        log::Warn("capture: {} not written: {}", path.string(), error);
}

}  // namespace engine::standin
