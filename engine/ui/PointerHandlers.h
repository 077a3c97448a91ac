#pragma once
// Interfaces a component implements to receive UI pointer events. The event system delivers each event to the
// nearest object, from the element under the pointer up through its parents, that has an active component
// implementing the interface, and to every such component on that object.
//
//   down        the press, to the nearest down handler from the element hit
//   up          the release, to the object that took the down (or would take the click)
//   click       on release, when the release is over the same click handler that the press found and no drag
//               handler elsewhere took the pointer
//   begin drag  once the pointer has moved the drag threshold from the press, to the nearest drag handler from
//               the element hit; when that is not the object that took the press, the press is cancelled (up,
//               and no click)
//   drag        every frame the pointer moves while dragging; end drag on release
//   select      the nearest select handler from a press's element becomes the selection (input fields take
//               typing while selected); a press elsewhere deselects it
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine::ui
