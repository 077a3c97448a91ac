#pragma once
// Placement of a UI element inside its parent's rectangle, in canvas units.
//
// The anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; the element's size is the span
// between them plus sizeDelta. The pivot is the fraction of the element's own rectangle that sits at its position;
// the anchored position is the pivot's offset from the anchor reference point (the point between the anchors
// chosen by the pivot). Without a parent rectangle the parent size counts as zero.
//
// The transform's local x and y always follow: local position = anchor reference point (from the parent's pivot)
// + anchored position. Either may be written: moving the transform directly (a tween of the local position, say)
// moves the anchored position with it, and when the parent's size changes (a new screen size) the element keeps
// its anchored position, as anchors promise. Every getter brings the two in line first.
//
// Under a screen-space canvas (see Canvas) world coordinates are screen pixels, so the screen corners of an element
// are its world corners.
#include <glm/glm.hpp>

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The element's size in its parent's units: (anchorMax - anchorMin) * parent size + sizeDelta.
    glm::vec2 Size() const;
    // Sets sizeDelta so that Size() is `size` with the current anchors.
    void SetSize(glm::vec2 size);
    // The rectangle in the element's own local coordinates (the pivot at the origin).
    Rect LocalRect() const;

    // World corners: bottom-left, top-left, top-right, bottom-right. Screen pixels under a screen-space canvas.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // ScreenCorners for an element already in line whose Size() is `size`: for a walk down a synced tree that
    // carries each element's size to its children, so no element looks its parents up again.
    std::array<glm::vec2, 4> ScreenCornersOfSize(glm::vec2 size) const;
    // Size() given the size of the parent's rectangle (zero when the parent has none). A root canvas is as large
    // as the screen whatever is passed.
    glm::vec2 SizeIn(glm::vec2 parentSize) const;
    // The axis-aligned bounds of the corners.
    Rect ScreenRect() const;
    // True when the point lies inside the (possibly rotated) rectangle; an element scaled to nothing contains
    // no point.
    bool ContainsScreenPoint(glm::vec2 point) const;

    // The rect transform of the parent object, or nullptr.
    RectTransform* ParentRect() const;
    // The canvas on the root of this element's tree, or nullptr.
    Canvas* RootCanvas() const;

    // Brings this element and its ancestors in line (see the header comment). Getters call it; a renderer that
    // reads transforms directly calls it once per element, parents first, or uses the draw list.
    void Sync() const;
    // Syncs this element and everything below it; call on a root whose own parents are in line.
    void SyncTree() const;
    // Syncs this element alone, for a walk down the tree that has synced the parents already and carries their
    // sizes: `parent` is the parent object's rect transform (nullptr when it has none), of size `parentSize`.
    void SyncInWalk(const RectTransform* parent, glm::vec2 parentSize) const { SyncSelf(parent, parentSize); }

private:
    void SyncSelf() const;
    void SyncSelf(const RectTransform* parent, glm::vec2 parentSize) const;
    glm::vec2 AnchorReference(const RectTransform* parent, glm::vec2 parentSize) const;

    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable std::uint64_t syncedRevision_ = ~std::uint64_t{0};
    mutable glm::vec2 syncedLocal_{0.0f};
    mutable bool everSynced_ = false;
};

}  // namespace engine::ui
