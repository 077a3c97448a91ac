/*
 * Builds scene objects from Place rectangles and small option structs. Each UI method of Node goes
 * through PlacedUi, which creates the child under the handle's object and applies the rectangle;
 * the method then adds its own components and returns a Node for the child. Root and Canvas start
 * a tree with no parent. A Node holds a plain pointer and owns nothing, so a handle is good only
 * while its object lives.
 */
#include "content/SceneBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/uikit/I18NText.h"

namespace content {
namespace {

engine::SceneObject& PlacedUi(engine::SceneObject& parent, const std::string& name, const Place& place) {
    auto& object = engine::CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.pivot = place.pivot;
    // The size adds to the span between the anchors. Place::Fill(10) gives anchors 0 to 1 and a
    // size of -20, which leaves 10 units free on each side.
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return object;
}

}  // namespace

Node Node::Child(const std::string& name, glm::vec3 localPosition) const {
    auto& object = engine::CreateObject(name, object_);
    object.transform().SetLocalPosition(localPosition);
    return Node(object);
}

Node Node::Ui(const std::string& name, const Place& place) const { return Node(PlacedUi(*object_, name, place)); }

Node Node::Panel(const std::string& name, const Place& place) const { return Ui(name, place); }

Node Node::Panel(const std::string& name, const Place& place, glm::vec4 color) const {
    return Image(name, place, color);
}

Node Node::Image(const std::string& name, const Place& place, glm::vec4 color, const std::string& sprite) const {
    auto& object = PlacedUi(*object_, name, place);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.color = color;
    image.sprite = sprite;
    return Node(object);
}

Node Node::Label(const std::string& name, const std::string& text, const Place& place, LabelStyle style) const {
    auto& object = PlacedUi(*object_, name, place);
    auto& label = object.AddComponent<engine::ui::TextLabel>();
    label.text = text;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.alignment = style.alignment;
    // Labels only show; the element under them takes the press.
    label.raycastTarget = false;
    // The empty check must come first, as front() on an empty string is undefined. "^play" gets
    // the translating component and "TAVIK" does not; the choice is made once, from the text given
    // here.
    if (!text.empty() && text.front() == '^') object.AddComponent<Velmar::I18NText>();
    return Node(object);
}

Node Node::Button(const std::string& name, const Place& place, ButtonNumbers given, glm::vec4 color,
                  const std::string& sprite) const {
    Node button = Image(name, place, color, sprite);
    // The full name is needed, because a bare Button inside this class means the method. The image
    // from the line above is what takes the press.
    button.Add<engine::ui::Button>();
    auto& numbers = button.Add<BtnManager>();
    numbers.buttonId = given.buttonId;
    numbers.targetCode = given.targetCode;
    numbers.panelKind = given.panelKind;
    numbers.buttonArg = given.buttonArg;
    numbers.soundMode = given.soundMode;
    return button;
}

Node Node::Hidden() const {
    object_->SetActive(false);
    return *this;
}

Node Node::Tagged(const std::string& tag) const {
    object_->tag = tag;
    return *this;
}

Node Node::Rotated(glm::vec3 localEulerDegrees) const {
    object_->transform().SetLocalEulerAngles(localEulerDegrees);
    return *this;
}

Node Node::Scaled(glm::vec3 localScale) const {
    object_->transform().SetLocalScale(localScale);
    return *this;
}

Node Root(const std::string& name, glm::vec3 position) {
    auto& object = engine::CreateObject(name);
    // A root takes a scene position, while Child places its object relative to the parent.
    object.transform().SetPosition(position);
    return Node(object);
}

Node Canvas(const std::string& name, glm::vec2 referenceResolution, int sortOrder) {
    auto& object = engine::CreateObject(name);
    object.AddComponent<engine::ui::RectTransform>();
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = referenceResolution;
    canvas.scaleMode = engine::ui::CanvasScaleMode::FitReference;
    canvas.sortOrder = sortOrder;
    return Node(object);
}

}  // namespace content
