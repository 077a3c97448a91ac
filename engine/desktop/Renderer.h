#pragma once
// Draws every frame of the game in the window's GL context. It owns the GL state shared by all drawing: the flat
// lit mesh program, the textured quad programs (canvas and world), a white texel, the fonts and the label texture
// cache, the sprites and the screen capture. Each frame (the engine's render hook) it clears to the clear colour
// and calls its passes in order; the after-render hook then serves screen captures, before the window shows the
// frame.
//
// Passes plug in by order: kScenePass for the 3D scene (cameras, meshes, particles, trails, sprites), kUiPass
// for the canvas on top, kOverlayPass for what sits above the game (modal dialogs, the frame-rate display).
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/FlatLitProgram.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/RenderPass.h"
#include "engine/desktop/SceneMultisample.h"
#include "engine/desktop/ScreenCapture.h"
#include "engine/desktop/SpriteLibrary.h"
#include "engine/desktop/TextRasterizer.h"
#include "engine/desktop/TextTextureCache.h"
#include "engine/desktop/Texture.h"
#include "engine/desktop/UiProgram.h"
#include "engine/desktop/WorldSpriteProgram.h"

namespace engine {
class Engine;
}

namespace engine::desktop {

class Renderer {
public:
    static constexpr int kScenePass = 100;
    static constexpr int kUiPass = 200;
    static constexpr int kOverlayPass = 300;
    // The clear colour until a camera gives one.
    static constexpr glm::vec4 kDefaultClearColor{0.20f, 0.24f, 0.30f, 1.0f};

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the programs and loads the fonts; needs the GL context current. False with the driver's log in
    // `error` when a program does not build. Missing fonts are logged, not fatal.
    bool Init(std::string* error);
    // Frees the GL objects while the context is still there. Detaches from the engine.
    void Shutdown();
    bool IsReady() const { return flatLit_.has_value(); }

    // Adds a pass; passes run in ascending order, equal orders in the order added. Returns an id for RemovePass.
    int AddPass(int order, std::string name, std::unique_ptr<RenderPass> pass);
    int AddPass(int order, std::string name, std::function<void(RenderContext&)> draw);
    bool RemovePass(int id);
    std::vector<std::string> PassNames() const;

    void SetClearColor(glm::vec4 color) { clearColor_ = color; }
    // Asked every frame before the clear (the main camera's background); nullopt keeps the set clear colour.
    void SetClearColorSource(std::function<std::optional<glm::vec4>()> source) { clearSource_ = std::move(source); }

    // Multisampling of the 3D scene's passes (those ordered before kUiPass): a sample count, or
    // SceneMultisample::kAuto to choose by the GL renderer. Needs the GL context current; off until set.
    void SetSceneSamples(int setting);
    int SceneSamples() const { return multisample_.Samples(); }

    // Draws one frame of `width` x `height` drawable pixels.
    void RenderFrame(int width, int height);

    // Hooks RenderFrame into the engine's render phase (at engine::Screen's size) and the capture into its
    // after-render phase.
    void Attach(Engine& engine);
    void Detach();

    ScreenCapture& Capture() { return capture_; }
    TextTextureCache& Text() { return *text_; }
    SpriteLibrary& Sprites() { return sprites_; }
    FontLibrary& Fonts() { return fonts_; }
    const RenderContext& LastContext() const { return context_; }

private:
    struct Pass {
        int id;
        int order;
        std::string name;
        std::unique_ptr<RenderPass> pass;
        bool reportedError = false;
    };
    void CheckGlError(Pass& pass);

    FontLibrary fonts_;
    TextRasterizer rasterizer_{fonts_};
    std::unique_ptr<TextTextureCache> text_;
    std::optional<FlatLitProgram> flatLit_;
    std::optional<UiProgram> ui_;
    std::optional<WorldSpriteProgram> worldSprite_;
    std::optional<Texture> white_;
    SpriteLibrary sprites_;
    ScreenCapture capture_;
    SceneMultisample multisample_;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    glm::vec4 clearColor_ = kDefaultClearColor;
    std::function<std::optional<glm::vec4>()> clearSource_;
    RenderContext context_;
    Engine* engine_ = nullptr;
    int renderHook_ = 0, afterRenderHook_ = 0;
};

}  // namespace engine::desktop
