#pragma once
// Small helpers that let a scene be written as an outline of its objects:
//
//     content::Node canvas = content::Canvas("Canvas", {1080, 1920});
//     content::Node home = canvas.Panel("HomePanel");
//     home.Button("BtnPlay", content::Place::At({0, -200}, {520, 160}), {.buttonId = AsInt(MainSceneButton::Play)}, kGreen)
//         .Label("Text", "^play", content::Place::Fill(), 64);
//
// A Node is a handle to one scene object; its methods add a child (or a component) and return the child's
// handle, so a branch of the tree reads as one expression. UI children get a rectangle placed by a Place.
// A label whose text begins with "^" shows that key translated, and follows the language; labels the game's code
// writes into are authored without a key.
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {
class Image;
class TextLabel;
class Button;
}  // namespace engine::ui

namespace content {

// Where a UI element sits in its parent's rectangle, in canvas units (see engine::ui::RectTransform).
struct Place {
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};

    // Stretched over the whole parent, with an inset on every side.
    static Place Fill(float inset = 0.0f) { return {{0, 0}, {-2 * inset, -2 * inset}, {0, 0}, {1, 1}, {0.5f, 0.5f}}; }
    // `size` centred `position` away from the parent's centre.
    static Place At(glm::vec2 position, glm::vec2 size) { return {position, size}; }
    // Hanging from the top edge (position.y below it is negative), or standing on the bottom edge.
    static Place Top(glm::vec2 position, glm::vec2 size) { return {position, size, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
    static Place Bottom(glm::vec2 position, glm::vec2 size) {
        return {position, size, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    }
    // `size` with its pivot and anchor at `anchor` of the parent ({0, 1}: the top-left corner), `position` away.
    static Place Corner(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {position, size, anchor, anchor, anchor};
    }
    // A band across the whole width, `height` high, hanging from the top or standing on the bottom.
    static Place TopBand(float y, float height) { return {{0, y}, {0, height}, {0, 1}, {1, 1}, {0.5f, 1}}; }
    static Place BottomBand(float y, float height) { return {{0, y}, {0, height}, {0, 0}, {1, 0}, {0.5f, 0}}; }
};

// The numbers a push button carries (see BtnManager).
struct ButtonNumbers {
    int buttonId = 0;
    int targetCode = 0;
    int panelKind = -1;
    int buttonArg = 0;
    int soundMode = 1;
};

struct LabelStyle {
    int fontSize = 48;
    glm::vec4 color{1.0f};
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
};

class Node {
public:
    explicit Node(engine::SceneObject& object) : object_(&object) {}

    engine::SceneObject& Object() const { return *object_; }
    engine::SceneObject* operator->() const { return object_; }

    // A plain child at a local position (3D objects).
    Node Child(const std::string& name, glm::vec3 localPosition = glm::vec3(0.0f)) const;
    // A UI child with a rectangle and nothing drawn.
    Node Ui(const std::string& name, const Place& place) const;
    // A UI child covering this element; with a colour it is drawn as a plain backdrop.
    Node Panel(const std::string& name, const Place& place = Place::Fill()) const;
    Node Panel(const std::string& name, const Place& place, glm::vec4 color) const;
    Node Image(const std::string& name, const Place& place, glm::vec4 color, const std::string& sprite = {}) const;
    Node Label(const std::string& name, const std::string& text, const Place& place, LabelStyle style = {}) const;
    // A button: an image that takes the press, a push button and its numbers.
    Node Button(const std::string& name, const Place& place, ButtonNumbers given, glm::vec4 color,
                const std::string& sprite = {}) const;

    // Adds a component to this object.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->AddComponent<T>(std::forward<Args>(args)...);
    }
    // The component of this object (it must be there).
    template <class T>
    T& Get() const {
        return *object_->GetComponent<T>();
    }
    // Leaves this object inactive; returns the same handle.
    Node Hidden() const;
    Node Tagged(const std::string& tag) const;
    Node Rotated(glm::vec3 localEulerDegrees) const;
    Node Scaled(glm::vec3 localScale) const;

private:
    engine::SceneObject* object_;
};

// A root object of the scene being built.
Node Root(const std::string& name, glm::vec3 position = glm::vec3(0.0f));
// A root screen canvas laid out against `referenceResolution`, scaled so the whole reference is on screen at any
// window shape; elements anchored to an edge follow the screen's edge beyond it.
Node Canvas(const std::string& name, glm::vec2 referenceResolution, int sortOrder = 0);

// Colours by hex value 0xRRGGBB, with an alpha.
constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

}  // namespace content
