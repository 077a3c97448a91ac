#pragma once
// Everything a desktop run of the game has open: the window, the renderer attached to the engine, the audio
// mixer (the engine's audio backend while the session is open), the screen snapshots, the game's screenshots and
// the focus pause, which stops the game clock and holds the sound while the window is unfocused. Each frame the driver pumps the
// window's events (input goes to engine::Input), keeps engine::Screen at the drawable size, steps the engine
// (which renders through the renderer's hooks) by the real time the last frame took, and presents the frame.
#include <cstdint>
#include <string>

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FocusPause.h"
#include "engine/desktop/FrameSnapshot.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "engine/platform/FrameCapture.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

// The game's screenshots, served by the renderer's capture after the next frame is drawn.
class RendererFrameCapture final : public platform::FrameCapture {
public:
    explicit RendererFrameCapture(ScreenCapture& capture) : capture_(capture) {}
    void CaptureNextFrame(const std::filesystem::path& path) override { capture_.RequestNextFrame(path); }

private:
    ScreenCapture& capture_;
};

class DesktopSession {
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Opens the window and the renderer (fatal when they fail: false with the reason) and the audio (silent when
    // there is no device), and attaches the renderer to `engine`.
    bool Open(Engine& engine, const WindowConfig& config, std::string* error);
    // Closes in the order the GL context and the audio device need; the sound stops at once and the audio
    // device closes while the window does. Safe to call twice.
    void Close();

    // Handles every waiting event. Returns false once the window has been asked to close.
    bool PumpEvents();
    // Sets engine::Screen to the drawable size.
    void SyncScreenSize();
    // Shows the frame. A minimised or hidden window's swap may not wait for a display, so it waits a little
    // itself rather than let the loop spin a core.
    void Present();
    // Real seconds since the previous call (since Open, the first time), at most `limit`: a stall (a dragged
    // window, a breakpoint, a slow first frame) must not arrive as one huge step.
    double FrameSeconds(double limit);

    DesktopWindow& Window() { return window_; }
    Renderer& GetRenderer() { return renderer_; }
    SdlMixerAudio& Audio() { return audio_; }
    FocusPause& Focus() { return focus_; }

private:
    DesktopWindow window_;
    Renderer renderer_;
    SdlMixerAudio audio_;
    FocusPause focus_{&audio_};
    FrameSnapshot snapshots_{renderer_.Sprites()};
    RendererFrameCapture frameCapture_{renderer_.Capture()};
    bool open_ = false;
    std::uint64_t lastFrame_ = 0;  // SDL's performance counter
};

}  // namespace engine::desktop
