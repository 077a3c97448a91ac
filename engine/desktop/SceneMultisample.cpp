/*
 * Keeps an offscreen multisampled framebuffer for the scene and copies its colour to the window. A
 * setting is first turned into a count by the static Resolve, then SetSamples limits and stores
 * it. In each frame Begin binds the framebuffer, making it when needed, and after it returns true
 * the other Resolve must follow, or later drawing stays offscreen.
 */
#include "engine/desktop/SceneMultisample.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace engine::desktop {

// Looks for the names anywhere in the driver's text, matching case, since drivers add details
// around them.
bool SceneMultisample::IsSoftwareRenderer(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return glRenderer.find(name) != std::string_view::npos; });
}

int SceneMultisample::Resolve(int setting, std::string_view glRenderer) {
    // kAuto is itself negative, so it is tested before the clamp; any other negative setting means
    // 0.
    if (setting == kAuto) return IsSoftwareRenderer(glRenderer) ? 0 : kHardwareDefault;
    return std::max(setting, 0);
}

void SceneMultisample::SetSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    int wanted = std::max(samples, 0);
    if (wanted > most) {
        log::Info("{}x multisampling asked for; the driver offers {}x at most", wanted, most);
        wanted = most;
    }
    // A new count frees the old buffers, because Begin compares sizes but not samples and would go
    // on using them.
    if (wanted != samples_) Release();
    samples_ = wanted;
}

bool SceneMultisample::Make(int width, int height) {
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    // Depth needs the same sample count as colour, or the framebuffer is incomplete.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is judged, so both outcomes leave the window's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::Warn("no {}x multisampled framebuffer (status 0x{:x}); the scene is drawn without multisampling", samples_,
                  status);
        Release();
        // With the count at 0, Begin stops at its first test in later frames instead of trying
        // again, until SetSamples is called.
        samples_ = 0;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool SceneMultisample::Begin(int width, int height) {
    if (samples_ <= 0 || width <= 0 || height <= 0) return false;
    // Make runs when there is no framebuffer yet or the drawable changed size.
    if ((framebuffer_ == 0 || width != width_ || height != height_) && !Make(width, height)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void SceneMultisample::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisampled blit needs source and target rectangles of equal size, so both use the size
    // stored by Make. Depth is not copied, so the window's own depth buffer holds nothing of the
    // scene.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneMultisample::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names let a second call do nothing and make the next Begin build anew.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace engine::desktop
