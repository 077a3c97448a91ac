/*
 * Brings up the window, renderer and audio as one unit and supplies the steps a driver runs each
 * frame. Open hands the engine its audio backend and gives the platform pointers to this session's
 * snapshot and capture members, so Close has to withdraw them before those parts go. The open_
 * flag is set only at the end of Open, which makes Close do nothing on a session that never opened
 * fully. Events change the screen size and the focus state directly, while mapped input is queued
 * for the engine.
 */
#include "engine/desktop/DesktopSession.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/desktop/InputMapping.h"
#include "engine/desktop/SdlMixerBackend.h"
#include "engine/media/AudioBackend.h"

namespace engine::desktop {

DesktopSession::~DesktopSession() { Close(); }

bool DesktopSession::Open(Engine& engine, const WindowConfig& config, std::string* error) {
    Close();
    if (!window_.Open(config, error)) return false;
    log::Info("window {}x{}: {}", config.width, config.height, window_.GlDescription());
    if (!renderer_.Init(error)) {
        // Close would return early here, since open_ is still false, so the window is closed
        // directly.
        window_.Close();
        return false;
    }
    renderer_.SetSceneSamples(config.samples);
    audio_.Open();
    Audio::SetBackend(std::make_unique<SdlMixerBackend>(audio_));
    platform::SetScreenSnapshots(&snapshots_);
    platform::SetFrameCaptures(&frameCapture_);
    renderer_.Attach(engine);
    SyncScreenSize();
    // Read last, so that the set-up time does not count towards the first frame.
    lastFrame_ = SDL_GetPerformanceCounter();
    open_ = true;
    return true;
}

void DesktopSession::Close() {
    if (!open_) return;
    open_ = false;
    platform::SetScreenSnapshots(nullptr);
    platform::SetFrameCaptures(nullptr);
    Audio::SetBackend(nullptr);  // its clips go while the device they were made for is open
    audio_.BeginClose();
    renderer_.Shutdown();  // GL objects go while their context is current
    window_.Destroy();
    audio_.Close();  // SDL's audio must be down before its other parts stop
    window_.Close();
    SDL_Quit();
}

void DesktopSession::Present() {
    window_.Swap();
    if (window_.IsMinimized()) SDL_Delay(20);
}

double DesktopSession::FrameSeconds(double limit) {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // The whole stall is dropped, not carried over: with a limit of 0.1, a gap of 2 s yields 0.1
    // and the next call measures from now.
    lastFrame_ = now;
    return std::clamp(seconds, 0.0, limit);
}

void DesktopSession::SyncScreenSize() {
    auto size = window_.DrawableSize();
    // An empty drawable leaves the last usable size in place.
    if (size.x > 0 && size.y > 0) Screen::SetSize(size.x, size.y);
}

bool DesktopSession::PumpEvents() {
    bool keepOpen = true;
    const TouchRoute touchRoute = SdlTouchRoute();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: keepOpen = false; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: focus_.OnFocusLost(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focus_.OnFocusGained(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: SyncScreenSize(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                // Holding F11 sends repeated key-downs; only the first one toggles.
                if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) window_.ToggleFullscreen();
                break;
            default: break;
        }
        // Metrics per event: a resize earlier in the same batch changes how later positions convert.
        if (auto input = MapSdlEvent(event, window_.Metrics(), touchRoute)) Input::Push(*input);
    }
    return keepOpen;
}

}  // namespace engine::desktop
