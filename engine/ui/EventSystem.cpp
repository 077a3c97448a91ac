/*
 * Turns sampled mouse and touch input into calls on handler components, found by walking up the
 * hierarchy from the graphic that was hit. Process feeds ProcessPointer the mouse first and then
 * the touches; a press creates a Pointer record in pointers_, later frames update it, and a
 * release or Cancel ends it. Handlers run in the middle of this and may destroy objects or clear
 * pointers_, so records hold objects through Ref and are looked up again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
namespace {

// Only an active, enabled component counts, so Nearest passes over an object whose handler is
// disabled and goes on to its parents.
template <class I>
bool HasHandler(const SceneObject& o) {
    for (auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The element itself or its nearest parent with an active handler of kind I.
template <class I>
SceneObject* Nearest(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (!o->IsDestroyed() && HasHandler<I>(*o)) return o;
    return nullptr;
}

// Calls `fn` on every active handler of kind I on the object; false when there was none (or the object is gone).
template <class I, class Fn>
bool Deliver(SceneObject* o, Fn&& fn) {
    if (!o || o->IsDestroyed()) return false;
    // The handlers are gathered before the first call, because a handler that adds or removes
    // components could upset a loop running over Components().
    std::vector<Ref<Component>> handlers;
    for (auto& c : o->Components())
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    bool any = false;
    for (auto& h : handlers) {
        // A handler may destroy or disable the others; ask again before each call.
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        fn(*dynamic_cast<I*>(c));
        any = true;
    }
    return any;
}

}  // namespace

EventSystem& EventSystem::Get() {
    // Allocated once and not deleted, so the hooks that capture it stay valid even during static
    // destruction.
    static EventSystem* system = new EventSystem();
    return *system;
}

void EventSystem::Install() {
    // A second registration would run Process twice per frame.
    if (installed_) return;
    installed_ = true;
    auto& e = Engine::Get();
    e.AddHook(FramePhase::Input, [this] { Process(); });
    e.OnReset([this] { Reset(); });
}

// Drops presses and drags without telling their handlers, unlike Cancel. The hooks stay, as
// installed_ is left set, and until the next Process the over-UI queries run a hit test
// themselves.
void EventSystem::Reset() {
    pointers_.clear();
    selected_.Reset();
    processedAny_ = false;
    processedFrame_ = 0;
    mouseOver_ = false;
    touchOver_.clear();
}

void EventSystem::SetSelected(SceneObject* object) {
    // An object with no select handler on itself or above gives nullptr here, so pressing it, or
    // empty space, clears the selection.
    SceneObject* next = Nearest<ISelectHandler>(object);
    SceneObject* previous = selected_.Get();
    // Stored before the callbacks, so Selected() already names the new object while OnDeselect and
    // OnSelect run.
    selected_ = next;
    if (previous && previous != next) Deliver<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    // Selecting the selected object again still tells it: it may have lost focus while it was disabled.
    if (next) Deliver<ISelectHandler>(next, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::PointerOverUi() const {
    // The frame number alone is not enough: processedFrame_ starts at 0, which could match the
    // frame count before anything was processed.
    if (processedAny_ && processedFrame_ == Time::FrameCount()) return mouseOver_;
    return Raycast(Input::MousePosition()) != nullptr;
}

bool EventSystem::TouchOverUi(int fingerId) const {
    if (processedAny_ && processedFrame_ == Time::FrameCount()) {
        auto it = touchOver_.find(fingerId);
        return it != touchOver_.end() && it->second;
    }
    for (const auto& t : Input::Touches())
        if (t.fingerId == fingerId) return Raycast(t.position) != nullptr;
    return false;
}

// Leaves delta to the caller, since its meaning depends on the event. The canvas scale is the one
// taken at the press, not that of the element now under the pointer.
PointerEventData EventSystem::EventData(int id, const Pointer& p, glm::vec2 position, SceneObject* over) const {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.totalDelta = position - p.pressPosition;
    e.pressTarget = p.pressTarget;
    e.currentTarget = over;
    e.canvasScale = p.canvasScale;
    e.dragging = p.dragging;
    return e;
}

void EventSystem::Process() {
    processedFrame_ = Time::FrameCount();
    processedAny_ = true;
    UpdateLayout();

    bool held = Input::GetMouseButton(0);
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    // A frame with up still needs its normal release, and one with down has its old record closed
    // by ProcessPointer, so neither is cancelled here.
    if (auto it = pointers_.find(kMousePointerId); it != pointers_.end() && !held && !up && !down) {
        Cancel(kMousePointerId, it->second);  // the button went away without a release (an input reset)
        pointers_.erase(it);
    }
    mouseOver_ = ProcessPointer(Sample{kMousePointerId, Input::MousePosition(), down, up});

    touchOver_.clear();
    std::set<int> seen;
    for (const Touch& t : Input::Touches()) {
        seen.insert(t.fingerId);
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended;
        // A touch that began and ended within one frame arrives as ended only: it is a tap.
        if (ended && !pointers_.count(t.fingerId)) began = true;
        touchOver_[t.fingerId] = ProcessPointer(Sample{t.fingerId, t.position, began, ended});
    }
    // A finger that is no longer reported will not send its end, so its press is closed here. The
    // mouse has no entry in seen and was dealt with above.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first != kMousePointerId && !seen.count(it->first)) {
            Cancel(it->first, it->second);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool EventSystem::ProcessPointer(const Sample& s) {
    Graphic* hit = Raycast(s.position);
    SceneObject* over = hit ? &hit->gameObject() : nullptr;

    if (s.down) {
        // A second press without a release in between (a lost event): the first one ends without a click.
        if (auto old = pointers_.find(s.id); old != pointers_.end()) {
            // Copied and erased first, so the handlers Cancel calls find no record for this
            // pointer and cannot invalidate the one being used.
            Pointer stale = old->second;
            pointers_.erase(old);
            Cancel(s.id, stale);
        }
        Pointer p;
        p.pressed = true;
        p.pressPosition = p.lastPosition = s.position;
        p.pressTarget = over;
        if (hit)
            if (Canvas* canvas = hit->RootCanvas()) p.canvasScale = canvas->ScaleFactor();
        // Stored before any handler runs, so that a reset from OnPointerDown shows as a missing
        // record below.
        pointers_[s.id] = p;
        SetSelected(over);
        Pointer& live = pointers_[s.id];
        SceneObject* downHandler = Nearest<IPointerDownHandler>(over);
        PointerEventData e = EventData(s.id, live, s.position, over);
        Deliver<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        auto pit = pointers_.find(s.id);
        if (pit == pointers_.end()) return hit != nullptr;
        pit->second.clickHandler = Nearest<IPointerClickHandler>(over);
        // With no down handler, the object that would take the click gets the matching up instead.
        pit->second.pressHandler = downHandler ? downHandler : pit->second.clickHandler.Get();
        pit->second.dragHandler = Nearest<IDragHandler>(over);
        pit->second.eligibleForClick = true;
    }

    auto it = pointers_.find(s.id);
    // Without a press there is only hovering, and the hit result is all that is needed.
    if (it == pointers_.end() || !it->second.pressed) return hit != nullptr;
    Pointer& p = it->second;

    // Movement first, so the release frame's last move reaches the drag handler before the drag ends.
    if (p.dragHandler && !p.dragging && glm::length(s.position - p.pressPosition) >= dragThreshold) {
        // With the default threshold of 10, a press at (100, 100) that moves to (106, 108) has
        // gone exactly 10 pixels and starts the drag.
        p.dragging = true;
        // When one object takes both the press and the drag, it keeps the press and may still get
        // a click on release.
        if (p.pressHandler && p.pressHandler != p.dragHandler) {
            // Another object takes the pointer: the press on this one is over, without a click.
            PointerEventData e = EventData(s.id, p, s.position, over);
            Deliver<IPointerUpHandler>(p.pressHandler.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            p.pressHandler.Reset();
            p.eligibleForClick = false;
        }
        PointerEventData e = EventData(s.id, p, s.position, over);
        // The first delta covers the whole way from the press, (6, 8) in that example, so the
        // distance below the threshold is not lost. A next position of (110, 108) then gives (4,
        // 0).
        e.delta = s.position - p.pressPosition;
        p.lastDragPosition = s.position;
        p.lastDragDelta = e.delta;
        SceneObject* dragger = p.dragHandler.Get();
        Deliver<IDragHandler>(dragger, [&](IDragHandler& h) { h.OnBeginDrag(e); });
        Deliver<IDragHandler>(dragger, [&](IDragHandler& h) { h.OnDrag(e); });
    } else if (p.dragging && s.position != p.lastDragPosition) {
        PointerEventData e = EventData(s.id, p, s.position, over);
        e.delta = s.position - p.lastDragPosition;
        p.lastDragPosition = s.position;
        p.lastDragDelta = e.delta;
        Deliver<IDragHandler>(p.dragHandler.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
    // Handlers may have ended this pointer (an engine reset); look it up again.
    it = pointers_.find(s.id);
    if (it == pointers_.end()) return hit != nullptr;
    Pointer& q = it->second;
    q.lastPosition = s.position;

    if (s.up) {
        // The copy outlives the erase, and handlers called below may start or reset pointers
        // without touching it. The order is up, click, end drag.
        Pointer done = q;
        pointers_.erase(it);
        PointerEventData e = EventData(s.id, done, s.position, over);
        e.delta = s.position - done.lastPosition;
        if (done.pressHandler)
            Deliver<IPointerUpHandler>(done.pressHandler.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // Handlers are compared, not the graphics hit: pressing a button's label and releasing on
        // its background still clicks when both lead to the same click handler.
        if (done.eligibleForClick && done.clickHandler &&
            Nearest<IPointerClickHandler>(over) == done.clickHandler.Get())
            Deliver<IPointerClickHandler>(done.clickHandler.Get(),
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        if (done.dragging) {
            // The end of a drag repeats the last movement's delta.
            e.delta = done.lastDragDelta;
            Deliver<IDragHandler>(done.dragHandler.Get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
        }
    }
    return hit != nullptr;
}

// Ends a press with up and end drag but no click, at the last known position and with no current
// target. The caller removes the record.
void EventSystem::Cancel(int id, Pointer& p) {
    PointerEventData e = EventData(id, p, p.lastPosition, nullptr);
    if (p.pressHandler)
        Deliver<IPointerUpHandler>(p.pressHandler.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (p.dragging) {
        e.delta = p.lastDragDelta;
        Deliver<IDragHandler>(p.dragHandler.Get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
    }
}

}  // namespace engine::ui
