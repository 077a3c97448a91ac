/*
 * Copies the framebuffer into a texture and stores it in the sprite library under a generated
 * name, which the caller later passes to Release.
 */
#include "engine/desktop/FrameSnapshot.h"

#include "engine/core/Log.h"
#include "engine/desktop/ScreenCapture.h"
#include "engine/desktop/SpriteLibrary.h"
#include "engine/desktop/Texture.h"

namespace engine::desktop {
namespace {

constexpr const char* kPrefix = "ScreenSnapshot#";

}  // namespace

std::optional<std::string> FrameSnapshot::Capture(int width, int height) {
    SurfacePtr frame = ScreenCapture::ReadFramebuffer(width, height);
    std::string error = "no frame of that size";
    auto texture = frame ? Texture::FromSurface(frame.get(), &error) : std::nullopt;
    if (!texture) {
        log::Warn("screen snapshot of {}x{} not taken: {}", width, height, error);
        return std::nullopt;
    }
    // The counter only goes up, so releasing a snapshot does not free its name for a later one.
    std::string name = kPrefix + std::to_string(next_++);
    sprites_.Put(name, std::move(*texture));
    return name;
}

void FrameSnapshot::Release(const std::string& sprite) {
    // Names without the prefix are ignored, which keeps other sprites from being removed here.
    if (sprite.rfind(kPrefix, 0) == 0) sprites_.Remove(sprite);
}

}  // namespace engine::desktop
