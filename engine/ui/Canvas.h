#pragma once
// A screen-space canvas: the root of a tree of UI elements, drawn over the 3D scene.
//
// Placed on a root scene object (with a RectTransform, added when missing). It keeps its own transform so that the
// world coordinates of everything below it are screen pixels (origin bottom-left, y up): its rectangle covers the
// screen, its position is the screen centre and its scale is the scale factor (pixels per canvas unit). Authors lay
// out in canvas units against the reference resolution.
//
// With ScaleWithScreenSize the scale blends, on a logarithmic scale, between fitting the reference width (match 0)
// and the reference height (match 1): a 1080 x 1920 screen with a 1024-unit reference width gives 1080 / 1024.
// With FitReference the scale is the smaller of the two ratios, so the whole reference rectangle is on screen at any
// window shape: a landscape window shows a portrait layout whole and centred, and the canvas grows past the
// reference on the other axis, where edge-anchored elements follow the screen's edges.
// Canvases draw in ascending sort order (ties: scene order), so a higher sort order is on top and hit first.
// A canvas below another canvas is only part of the outer one, unless it overrides the sorting: then its subtree
// draws (and is hit) as a canvas of its own at its sort order, laid out in its parent's rectangle as before. A
// pop-up that belongs under a panel can so show over the panels drawn after that one.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitReference };

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float matchWidthOrHeight = 0.0f;  // ScaleWithScreenSize: 0 fits the width, 1 the height, between blends
    float constantScale = 1.0f;       // pixels per unit with ConstantPixelSize
    int sortOrder = 0;
    bool overrideSorting = false;  // below another canvas: draws at its own sort order (see above)

    // Pixels per canvas unit on the current screen; always positive.
    float ScaleFactor() const;
    // The canvas size in canvas units (the screen size divided by the scale factor).
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;  // relative to the canvas centre
    glm::vec2 CanvasToScreen(glm::vec2 canvasUnits) const;

    void Awake() override;

    // Places the root transform and rectangle for the current screen; RectTransform calls it when it syncs.
    void FitToScreen(RectTransform& rect) const;
};

// Brings every element of every root canvas in line with its anchors and its parent's size (see RectTransform),
// so transforms read directly are current. The event system runs it at every frame's input step.
void UpdateLayout();

}  // namespace engine::ui
