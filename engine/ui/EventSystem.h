#pragma once
// The UI event system: once per frame, right after input is sampled (the engine's input hook, before any fixed
// step or Update), it hit-tests every pointer and delivers down / up / click, begin drag / drag / end drag and
// selection to the handlers of PointerHandlers.h. The primary mouse button is one pointer (kMousePointerId);
// every touch is another, by finger id.
//
// It also records, for that frame, whether each pointer was over a raycast target at the moment input was
// processed, before any handler ran: so a press on a button that hides its own panel still counts as a press on
// the UI for the rest of the frame (see PointerOverUi.h).
//
// Installed by the first canvas that wakes; an engine reset drops its pointer state and selection.
#include <glm/glm.hpp>

#include <map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem {
public:
    static EventSystem& Get();

    // Hooks the engine's input phase and reset; idempotent.
    void Install();

    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10.0f;

    // The selected object (an input field takes typing while selected), or nullptr.
    SceneObject* Selected() const { return selected_.Get(); }
    // Selects `object`'s nearest select handler (nullptr: none), deselecting the previous one.
    void SetSelected(SceneObject* object);

    // Whether the pointer was over a raycast target when input was last processed. When the system has not
    // processed the current frame (not installed, or no canvas yet), the hit test answers at once instead.
    bool PointerOverUi() const;
    bool TouchOverUi(int fingerId) const;

    // One frame of event delivery; the input hook calls it.
    void Process();
    void Reset();

private:
    EventSystem() = default;

    struct Pointer {
        bool pressed = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        glm::vec2 lastDragPosition{0.0f};
        glm::vec2 lastDragDelta{0.0f};
        Ref<SceneObject> pressTarget;   // the element hit
        Ref<SceneObject> pressHandler;  // took the down (or would take the click)
        Ref<SceneObject> clickHandler;
        Ref<SceneObject> dragHandler;
        float canvasScale = 1.0f;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    struct Sample {
        int id;
        glm::vec2 position;
        bool down;
        bool up;
    };

    // Returns whether the pointer is over a raycast target.
    bool ProcessPointer(const Sample& s);
    void Cancel(int id, Pointer& p);
    PointerEventData EventData(int id, const Pointer& p, glm::vec2 position, SceneObject* over) const;

    bool installed_ = false;
    std::map<int, Pointer> pointers_;
    Ref<SceneObject> selected_;
    std::uint64_t processedFrame_ = 0;
    bool processedAny_ = false;
    bool mouseOver_ = false;
    std::map<int, bool> touchOver_;
};

}  // namespace engine::ui
