#pragma once
// The frame just drawn, as a picture the UI can show: the loading screen lays it over the next scene and slides it
// away, so a scene change without a loading panel still looks like one movement. The desktop renderer reads its
// back buffer into a texture and names it as a sprite; without a renderer nothing can be read, and the null
// snapshot says so. Main thread only.
#include <optional>
#include <string>

namespace engine::platform {

class ScreenSnapshot {
public:
    virtual ~ScreenSnapshot() = default;

    // Reads the whole drawn frame (`width` x `height` screen pixels, RGB, 8 bits per channel, no mipmaps) into a
    // new texture and returns the sprite name an image shows it by; none when nothing can be read. Call at the end
    // of a frame, after it was drawn.
    virtual std::optional<std::string> Capture(int width, int height) = 0;
    // Frees the texture behind a sprite that Capture returned; other names are ignored.
    virtual void Release(const std::string& sprite) = 0;
};

// No renderer: nothing is ever captured.
class NullScreenSnapshot final : public ScreenSnapshot {
public:
    std::optional<std::string> Capture(int, int) override { return std::nullopt; }
    void Release(const std::string&) override {}
};

// The snapshot source in use. Never null.
ScreenSnapshot& ScreenSnapshots();
// Installs a source the caller keeps alive while it is installed; nullptr returns to the null source.
void SetScreenSnapshots(ScreenSnapshot* source);

}  // namespace engine::platform
