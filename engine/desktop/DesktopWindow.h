#pragma once
// The game's window and its OpenGL 3.3 core context. Portrait by default like the phone the game was made for,
// resizable and high-DPI aware: the engine draws in drawable pixels, which on a high-DPI display are more than
// the window's size in screen points. Also runs with SDL_VIDEODRIVER=offscreen (Mesa's software renderer through
// EGL), where there is no display, no vsync and no focus.
#include <glm/glm.hpp>

#include <string>

#include "engine/desktop/FrameFence.h"
#include "engine/desktop/SceneMultisample.h"

struct SDL_Window;

namespace engine::desktop {

struct WindowConfig {
    std::string title = "tavik";
    int width = 540;  // screen points
    int height = 960;
    bool vsync = true;
    // Multisampling of the 3D scene (SceneMultisample): a sample count, or kAuto for 4x on a graphics card and
    // none on a software rasterizer. Falls back to none when the driver refuses it.
    int samples = SceneMultisample::kAuto;
};

// Window size in points and drawable size in pixels: what input needs to convert positions.
struct WindowMetrics {
    int windowWidth = 0, windowHeight = 0;
    int drawableWidth = 0, drawableHeight = 0;
};

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Initialises SDL's video, opens the window and makes its context current. Returns false with a reason in
    // `error` (and everything undone) when no window or no 3.3 core context can be had.
    bool Open(const WindowConfig& config, std::string* error);
    // Closes the window and its context, and stops SDL's video.
    void Close();
    // Closes the window and its context only; SDL's video stays up until Close.
    void Destroy();
    bool IsOpen() const { return window_ != nullptr; }

    WindowMetrics Metrics() const;
    glm::ivec2 DrawableSize() const;
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen_; }
    bool IsMinimized() const;
    // Shows the frame drawn and keeps the driver at most one frame behind (FrameFence).
    void Swap();

    SDL_Window* Handle() const { return window_; }
    // What the context turned out to be, for the start-up log line.
    const std::string& GlDescription() const { return glDescription_; }

private:
    bool TryCreate(const WindowConfig& config, int samples, std::string* error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    FrameFence fence_;
    bool fullscreen_ = false;
    bool videoInitialised_ = false;
    std::string glDescription_;
};

}  // namespace engine::desktop
