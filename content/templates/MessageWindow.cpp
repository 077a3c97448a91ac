#include "content/templates/MessageWindow.h"

#include "content/SceneBuilder.h"
#include "content/scenes/MenuColors.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/state/MsgWindow.h"
#include "game/uikit/I18N.h"

namespace content {
namespace {

using menu::kCard;
using menu::kGreen;
using menu::kInk;
using menu::kWhite;

constexpr glm::vec4 kShade = Rgb(0x0B0E16, 0.70f);
constexpr glm::vec4 kTitleBar = Rgb(0x3D8BFF);

// A label the window's code writes into: the callers' texts are shown as they are, never as markup.
Node WrittenLabel(Node parent, const char* name, const Place& place, LabelStyle style) {
    Node label = parent.Label(name, "", place, style);
    label.Get<engine::ui::TextLabel>().richText = false;
    return label;
}

void BuildMessageWindow(engine::SceneObject& root) {
    root.SetName("MsgWindow");
    root.AddComponent<engine::ui::RectTransform>();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.scaleMode = engine::ui::CanvasScaleMode::FitReference;
    canvas.sortOrder = MessageWindowValues::sortOrder;
    auto& window = root.AddComponent<MsgWindow>();
    window.translate = [](const std::string& text) {
        Velmar::I18N* i18n = text.starts_with('^') ? Velmar::I18N::Instance() : nullptr;
        return i18n ? i18n->GetText(text) : text;
    };
    Node w(root);

    // The shade takes every tap, so nothing under the window is pressed while it is up.
    w.Panel("Shade", Place::Fill(), kShade);
    w.Panel("Card", Place::At({0, 40}, {860, 620}), glm::vec4(glm::vec3(kCard), 1.0f));
    Node titleBar = w.Image("TitleBg", Place::At({0, 290}, {860, 120}), kTitleBar);
    WrittenLabel(titleBar, "Title", Place::Fill(24), {.fontSize = 60, .color = kWhite});
    WrittenLabel(w, "Message", Place::At({0, 60}, {760, 300}), {.fontSize = 52, .color = kWhite});

    // The button is a child of the window's root, so closing it (its target code) removes the whole window.
    Node button =
        w.Button("Button", Place::At({0, -170}, {420, 140}), {.targetCode = AsInt(TargetCode::DestroyParent)}, kGreen);
    button.Get<BtnManager>().backKey = true;
    WrittenLabel(button, "Text", Place::Fill(12), {.fontSize = 56, .color = kInk});
    engine::Ref<BtnManager> numbers = &button.Get<BtnManager>();
    window.setButtonId = [numbers](int buttonId) {
        if (BtnManager* b = numbers.Get()) b->buttonId = buttonId;
    };
}

}  // namespace

void RegisterMessageWindow() { engine::Templates::Register(MsgWindow::kTemplatePath, BuildMessageWindow); }

}  // namespace content
