#pragma once
// Multisampling of the 3D scene only. The scene passes draw into a multisampled framebuffer of the drawable's
// size, which is resolved into the window's own before the canvas draws: the canvas' quads sit on whole pixels
// and its label pictures are smoothed already, so multisampling them would cost samples-times the pixels for
// nothing. The window itself is never multisampled.
//
// Samples are a setting: kAuto takes 4 on a graphics card and none on a software rasterizer, where, measured on
// a round in progress at 1280 x 720 (bench_render_frame), the scene's 4x multisampling more than doubled the
// drawing time for softer ring edges; 0 is off; other counts are clamped to what the driver offers.
#include <string_view>

namespace engine::desktop {

class SceneMultisample {
public:
    static constexpr int kAuto = -1;
    static constexpr int kHardwareDefault = 4;

    // GL objects are freed by Release while the context is current; a context that goes first takes them along.
    SceneMultisample() = default;
    SceneMultisample(const SceneMultisample&) = delete;
    SceneMultisample& operator=(const SceneMultisample&) = delete;

    // The samples `setting` gives on the renderer `glRenderer` (GL_RENDERER's text).
    static int Resolve(int setting, std::string_view glRenderer);
    static bool IsSoftwareRenderer(std::string_view glRenderer);

    // Sets the samples (after Resolve); needs the GL context current. 0 draws the scene straight into the window.
    void SetSamples(int samples);
    int Samples() const { return samples_; }

    // Binds the multisampled framebuffer, made or remade at `width` x `height`, and returns true; false (the
    // window's framebuffer stays bound) when multisampling is off or the driver refused the framebuffer, which
    // is logged once and turns multisampling off.
    bool Begin(int width, int height);
    // Resolves the scene's colour into the window's framebuffer and binds that again.
    void Resolve();
    // Frees the GL objects; needs the GL context current.
    void Release();

private:
    bool Make(int width, int height);

    int samples_ = 0;
    int width_ = 0, height_ = 0;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine::desktop
