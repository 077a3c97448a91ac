/*
 * Draws each frame by running a sorted list of passes over a cleared framebuffer. Init builds the
 * shader programs and shared resources, and Attach hooks RenderFrame and the capture step into the
 * engine's frame phases. RenderFrame fills one context that all its passes share, skips passes
 * hidden under a covering one, and moves the multisampled scene into the window before the first
 * UI pass. Shutdown and the destructor both detach, so no hook is left pointing at a dead
 * renderer.
 */
#include "engine/desktop/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::desktop {
namespace {

class FunctionPass : public RenderPass {
public:
    explicit FunctionPass(std::function<void(RenderContext&)> fn) : fn_(std::move(fn)) {}
    void Draw(RenderContext& context) override {
        if (fn_) fn_(context);
    }

private:
    std::function<void(RenderContext&)> fn_;
};

}  // namespace

Renderer::Renderer() : text_(std::make_unique<TextTextureCache>(rasterizer_)) {}

Renderer::~Renderer() { Detach(); }

bool Renderer::Init(std::string* error) {
    flatLit_ = FlatLitProgram::Build(error);
    if (!flatLit_) return false;
    ui_ = UiProgram::Build(error);
    worldSprite_ = WorldSpriteProgram::Build(error);
    // All programs or none: a partial build is dropped, so a failed Init leaves no half-ready set
    // behind.
    if (!ui_ || !worldSprite_) {
        flatLit_.reset();
        ui_.reset();
        worldSprite_.reset();
        return false;
    }
    white_ = Texture::White();
    fonts_.Load();
    return true;
}

void Renderer::Shutdown() {
    // The hooks go first, so no frame can start while the resources below are being released.
    Detach();
    multisample_.Release();
    passes_.clear();
    text_->Clear();
    sprites_.Clear();
    white_.reset();
    ui_.reset();
    worldSprite_.reset();
    flatLit_.reset();
}

int Renderer::AddPass(int order, std::string name, std::unique_ptr<RenderPass> pass) {
    int id = nextPassId_++;
    Pass p{id, order, std::move(name), std::move(pass)};
    // Inserting after equal orders keeps ties in the order they were added: with orders 0, 10, 10,
    // another 10 goes last.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& existing) { return o < existing.order; });
    passes_.insert(at, std::move(p));
    return id;
}

int Renderer::AddPass(int order, std::string name, std::function<void(RenderContext&)> draw) {
    return AddPass(order, std::move(name), std::make_unique<FunctionPass>(std::move(draw)));
}

bool Renderer::RemovePass(int id) {
    return std::erase_if(passes_, [&](const Pass& p) { return p.id == id; }) > 0;
}

std::vector<std::string> Renderer::PassNames() const {
    std::vector<std::string> names;
    for (const auto& p : passes_) names.push_back(p.name);
    return names;
}

void Renderer::CheckGlError(Pass& pass) {
    GLenum first = glGetError();
    if (first == GL_NO_ERROR) return;
    // GL can hold several error flags; draining them keeps this pass's leftovers from being blamed
    // on the next one.
    while (glGetError() != GL_NO_ERROR) {}
    // Once per pass: a pass that misuses GL does so every frame, and the log must stay readable.
    if (!pass.reportedError) log::Error("render pass '{}' left GL error 0x{:x}", pass.name, first);
    pass.reportedError = true;
}

void Renderer::SetSceneSamples(int setting) {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, and a string_view must not be built from a null pointer.
    std::string_view renderer = name ? name : "";
    multisample_.SetSamples(SceneMultisample::Resolve(setting, renderer));
    if (multisample_.Samples() > 0)
        log::Info("3D scene drawn with {}x multisampling", multisample_.Samples());
    else if (setting == SceneMultisample::kAuto)
        log::Info("3D scene drawn without multisampling: {} is a software rasterizer", renderer);
}

void Renderer::RenderFrame(int width, int height) {
    if (!IsReady() || width <= 0 || height <= 0) return;
    context_ = RenderContext{};
    context_.width = width;
    context_.height = height;
    context_.frame = Time::FrameCount();
    context_.uiProjection = UiProjection(width, height);
    context_.flatLit = &*flatLit_;
    context_.ui = &*ui_;
    context_.worldSprite = &*worldSprite_;
    context_.white = &*white_;
    context_.text = text_.get();
    context_.sprites = &sprites_;
    context_.ResetState();

    // Passes below one that covers the whole frame would be hidden: they are not drawn.
    std::size_t first = 0;
    // Searches from the top down, so the highest covering pass wins: if passes 1 and 3 of five
    // cover the frame, drawing starts at 3. With none, it starts at 0.
    for (std::size_t i = passes_.size(); i-- > 0;)
        if (passes_[i].pass->CoversFrame(context_)) {
            first = i;
            break;
        }
    // The scene passes draw into the multisampled framebuffer when there is one; the canvas and what follows
    // draw into the window's, once the scene is resolved into it.
    bool sceneDrawn = first < passes_.size() && passes_[first].order < kUiPass;
    // True when there is nothing to resolve: the first pass drawn is already a UI one, or Begin
    // did not start a multisampled frame.
    bool resolved = !sceneDrawn || !multisample_.Begin(width, height);
    glm::vec4 clear = clearColor_;
    if (clearSource_)
        if (auto c = clearSource_()) clear = *c;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // ResetState turned depth writes off, and glClear obeys that mask: without this the depth
    // buffer would keep its old values.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Passes get the colour really used, including one from the clear source, with the same forced
    // alpha of 1.
    context_.clearColor = glm::vec4(clear.r, clear.g, clear.b, 1.0f);
    context_.untouched = true;
    ui_->SetProjection(context_.uiProjection);

    for (std::size_t i = first; i < passes_.size(); ++i) {
        Pass& p = passes_[i];
        // The list is sorted by order, so the first pass at or past kUiPass marks the end of the
        // scene, and the resolve happens once.
        if (!resolved && p.order >= kUiPass) {
            multisample_.Resolve();
            resolved = true;
        }
        context_.ResetState();
        p.pass->Draw(context_);
        context_.untouched = false;
        CheckGlError(p);
    }
    // Reached unresolved when no pass at or above kUiPass followed the scene; without this the
    // scene would never reach the window.
    if (!resolved) multisample_.Resolve();
    context_.ResetState();
}

void Renderer::Attach(Engine& engine) {
    // Drops hooks from an earlier Attach, so a second call does not draw each frame twice.
    Detach();
    engine_ = &engine;
    renderHook_ = engine.AddHook(FramePhase::Render, [this] { RenderFrame(Screen::Width(), Screen::Height()); });
    afterRenderHook_ = engine.AddHook(FramePhase::AfterRender, [this] {
        capture_.AfterRender(Time::FrameCount(), Screen::Width(), Screen::Height());
    });
}

void Renderer::Detach() {
    // Makes repeated calls harmless. While attached, the engine must still be alive here, since
    // the hooks are removed through its pointer.
    if (!engine_) return;
    engine_->RemoveHook(renderHook_);
    engine_->RemoveHook(afterRenderHook_);
    engine_ = nullptr;
    renderHook_ = afterRenderHook_ = 0;
}

}  // namespace engine::desktop
