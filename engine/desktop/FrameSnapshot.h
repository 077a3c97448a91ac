#pragma once
// The screen snapshots of the desktop renderer: the frame just drawn, read from the back buffer into a texture
// and shown as a sprite under a name of its own ("ScreenSnapshot#1", "#2", ...; no resource path looks like it),
// until it is released. Needs the GL context current; the desktop session installs it while it is open.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/ScreenSnapshot.h"

namespace engine::desktop {

class SpriteLibrary;

class FrameSnapshot final : public platform::ScreenSnapshot {
public:
    explicit FrameSnapshot(SpriteLibrary& sprites) : sprites_(sprites) {}

    std::optional<std::string> Capture(int width, int height) override;
    void Release(const std::string& sprite) override;

private:
    SpriteLibrary& sprites_;
    std::uint64_t next_ = 1;
};

}  // namespace engine::desktop
