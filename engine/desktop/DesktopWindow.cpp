/*
 * Owns the SDL window, its OpenGL context and this object's share of SDL's video and event
 * subsystems. Open starts the subsystems and lets TryCreate make the window and context; TryCreate
 * undoes its own half-made objects, and Open then stops the subsystems. Tear-down has two stages,
 * Destroy for the window and context and Close for the subsystems as well, and both may be
 * repeated because handles and flags are reset. Everything that calls GL relies on the context SDL
 * makes current when it is created.
 */
#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/desktop/LeakCheckDriverPin.h"

namespace engine::desktop {

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const WindowConfig& config, std::string* error) {
    Close();
    // The first click on an unfocused window is a press in the game, as a tap would be on the phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL counts the users of each subsystem, so a successful start needs exactly one matching
    // quit; videoInitialised_ remembers that it is owed.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = fmt::format("cannot start SDL video: {}", SDL_GetError());
        return false;
    }
    videoInitialised_ = true;
    // The window is never multisampled: the renderer multisamples the 3D scene alone (SceneMultisample).
    if (TryCreate(config, 0, error)) return true;
    Close();
    return false;
}

bool DesktopWindow::TryCreate(const WindowConfig& config, int samples, std::string* error) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both. The reset first clears values left by an earlier attempt.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
        if (error) *error = fmt::format("cannot open a window: {}", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33 and 3.2
    // is refused as 32. An OpenGL ES context is refused whatever its version.
    if (epoxy_gl_version() < 33 || epoxy_is_desktop_gl() == 0) {
        // The message is made before the context is deleted, because epoxy asks the current
        // context for its version.
        if (error) *error = fmt::format("the OpenGL context is version {} only", epoxy_gl_version());
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        return false;
    }
    PinGlDriverForLeakCheck();
    // Vsync is a wish: the offscreen driver has no display to wait for and refuses it.
    if (config.vsync && SDL_GL_SetSwapInterval(1) != 0) log::Info("no vsync: {}", SDL_GetError());
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    glDescription_ =
        fmt::format("{} on {} through SDL's {} driver{}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver(),
                    samples > 0 ? fmt::format(", {}x multisampling", samples) : "");
    return true;
}

void DesktopWindow::Destroy() {
    // The fence holds a GL sync object, which can only be deleted while the context exists.
    if (context_) fence_.Release();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    fullscreen_ = false;
}

void DesktopWindow::Close() {
    Destroy();
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitialised_ = false;
}

WindowMetrics DesktopWindow::Metrics() const {
    WindowMetrics m;
    // Without a window all four sizes stay 0.
    if (!window_) return m;
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(window_, &m.drawableWidth, &m.drawableHeight);
    return m;
}

glm::ivec2 DesktopWindow::DrawableSize() const {
    auto m = Metrics();
    return {m.drawableWidth, m.drawableHeight};
}

void DesktopWindow::ToggleFullscreen() {
    if (!window_) return;
    // Desktop fullscreen keeps the display's mode, so switching is quick and the game simply sees a resize.
    Uint32 flags = fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        log::Warn("cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    // Flipped only after SDL has accepted the switch, so a refused one leaves the flag matching
    // the window.
    fullscreen_ = !fullscreen_;
}

bool DesktopWindow::IsMinimized() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void DesktopWindow::Swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    fence_.AfterSwap();
}

}  // namespace engine::desktop
