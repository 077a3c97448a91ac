/*
 * Builds the loading screen as one tree under a single root and hands LoadSceneManager pointers to
 * the parts it works with. The helpers create an object together with its rect; BuildLoadScreen
 * then adds the image or label that makes it visible. The fill and the percentage both start at
 * zero, so the two agree before any progress is reported.
 */
#include "content/templates/LoadScreen.h"

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/LoadSceneManager.h"
#include "game/uikit/I18NText.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::ui::TextLabel;

constexpr glm::vec4 kBackdropColor{0.08f, 0.10f, 0.16f, 1.0f};
constexpr glm::vec4 kPanelColor{0.06f, 0.08f, 0.14f, 1.0f};
constexpr glm::vec4 kBarColor{0.24f, 0.27f, 0.34f, 1.0f};
constexpr glm::vec4 kFillColor{0.98f, 0.78f, 0.25f, 1.0f};

// With the anchors on the parent's corners, sizeDelta is a difference from the parent's size, so
// zero covers the parent exactly and keeps doing so when the parent is resized.
SceneObject& Stretched(const char* name, SceneObject& parent) {
    auto& o = engine::CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.sizeDelta = {0.0f, 0.0f};
    return o;
}

// The anchors keep their defaults here, so `size` is meant as the rect's own size, not as a
// difference as in Stretched.
SceneObject& Placed(const char* name, SceneObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& o = engine::CreateObject(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return o;
}

TextLabel& Label(SceneObject& o, const char* text, int fontSize) {
    auto& label = o.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = TextAnchor::MiddleCenter;
    // A label does not take taps itself; they fall to the image behind it, which for the title and
    // the percentage is the panel's.
    label.raycastTarget = false;
    return label;
}

void BuildLoadScreen(SceneObject& root) {
    root.SetName("LoadScreen");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {1024.0f, 1820.0f};  // laid out on the 1024-wide reference canvas
    // 0 scales by the width alone, so the 720-wide bar spans 720 / 1024, about 70 percent, of the
    // screen's width whatever its height.
    canvas.matchWidthOrHeight = 0.0f;
    canvas.sortOrder = LoadScreenValues::sortOrder;
    auto& loader = root.AddComponent<LoadSceneManager>();
    loader.minLoadMs = LoadScreenValues::minLoadMs;
    loader.firstLoadExtraMs = LoadScreenValues::firstLoadExtraMs;

    auto& backdrop = Stretched("IntroBackdrop", root);
    backdrop.AddComponent<Image>().color = kBackdropColor;
    loader.loadedHide = &backdrop;

    // The panel catches every tap while it is up, so nothing in the scene underneath is pressed mid-load.
    auto& panel = Stretched("LoadingPanel", root);
    panel.AddComponent<Image>().color = kPanelColor;
    loader.loadingPanel = &panel;

    auto& title = Placed("Title", panel, {0.0f, 140.0f}, {900.0f, 120.0f});
    // "^loading" is a text key, not wording to show: the leading '^' is the mark that the message
    // window's translate also tests before it asks I18N.
    Label(title, "^loading", 64);
    title.AddComponent<Velmar::I18NText>();

    auto& bar = Placed("FillBar", panel, {0.0f, 0.0f}, {720.0f, 36.0f});
    bar.AddComponent<Image>().color = kBarColor;
    auto& fill = Stretched("Fill", bar);
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.color = kFillColor;
    // The rect always has the bar's full 720 by 36 and only the drawn share changes: a fillAmount
    // of 0.25 shows 180 units.
    fillImage.fillMethod = engine::ui::FillMethod::Horizontal;
    fillImage.fillOrigin = 0;
    fillImage.fillAmount = 0.0f;
    loader.fillImage = &fillImage;

    auto& percent = Placed("Percent", panel, {0.0f, -90.0f}, {400.0f, 80.0f});
    loader.percentText = &Label(percent, "0%", 48);
}

}  // namespace

void RegisterLoadScreen() { engine::Templates::Register(kLoadScreenTemplate, BuildLoadScreen); }

}  // namespace content
