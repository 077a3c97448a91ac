/*
 * Collects input events as they arrive and turns them into a snapshot that stays the same until
 * the next sample. Push appends to a queue under a lock; Sample takes the whole queue, clears the
 * one-frame flags and replays the events in order; the getters then read the result. Everything
 * lives in one shared state object, and only the queue is guarded, so sampling and reading belong
 * on the same thread. A second Sample in a frame would wipe that frame's presses, releases and
 * typed text. The screen size is kept here too, apart from that state.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kKeys = 16;

struct InputState {
    std::mutex mutex;  // events may be pushed from another thread (a window's event pump)
    std::vector<InputEvent> queue;
    std::vector<InputEvent> sampling;  // the frame's events, swapped out of the queue; both keep their room

    // held lasts from press to release, while down and up are true only for the sample that saw
    // the event. A press and release in one batch leave down and up true and held false.
    std::array<bool, kButtons> held{}, down{}, up{};
    glm::vec2 mouse{0.0f}, mouseDelta{0.0f};
    std::vector<Touch> touches;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string typed;
};

InputState& S() {
    static InputState s;
    return s;
}

int ScreenW = 540, ScreenH = 960;

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
// Clamping keeps every lookup inside the arrays: a key value of 20 would use slot 15.
int KeyIndex(Key k) { return std::clamp(static_cast<int>(k), 0, kKeys - 1); }

}  // namespace

void Input::Push(const InputEvent& e) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(e);
}

void Input::Sample() {
    auto& s = S();
    std::vector<InputEvent>& events = s.sampling;
    // Emptied before the swap, so the queue gets back a vector with no events but with its
    // capacity. The lock is held only for the swap, and pushes during the replay land in the next
    // sample.
    events.clear();
    {
        std::lock_guard lock(s.mutex);
        events.swap(s.queue);
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.typed.clear();
    glm::vec2 before = s.mouse;
    // Touches that ended last frame go away; the rest become stationary until they move again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    auto findTouch = [&](int id) {
        return std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    };
    for (const auto& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                s.mouse = e.position;
                if (ValidButton(e.button)) {
                    s.down[e.button] = true;
                    s.held[e.button] = true;
                }
                break;
            case InputEvent::Type::PointerUp:
                s.mouse = e.position;
                if (ValidButton(e.button)) {
                    s.up[e.button] = true;
                    s.held[e.button] = false;
                }
                break;
            case InputEvent::Type::PointerMove: s.mouse = e.position; break;
            case InputEvent::Type::TouchDown: {
                auto it = findTouch(e.fingerId);
                // An id that is already listed is restarted in place, so no finger appears twice.
                if (it == s.touches.end())
                    s.touches.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
                else
                    *it = Touch{e.fingerId, e.position, {}, TouchPhase::Began};
                break;
            }
            case InputEvent::Type::TouchMove: {
                auto it = findTouch(e.fingerId);
                if (it != s.touches.end()) {
                    // Adds up over the batch: from x 10, moves to 13 and then 15 give a delta of
                    // 5.
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    // A touch that starts and moves in one batch still reports Began, so readers
                    // don't miss its start.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            }
            case InputEvent::Type::TouchUp: {
                auto it = findTouch(e.fingerId);
                if (it != s.touches.end()) {
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    // The ended touch stays listed until the next Sample removes it, which lets
                    // readers see the Ended phase once.
                    it->phase = TouchPhase::Ended;
                }
                break;
            }
            case InputEvent::Type::KeyDown:
                s.keyDown[KeyIndex(e.key)] = true;
                s.keyHeld[KeyIndex(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                s.keyUp[KeyIndex(e.key)] = true;
                s.keyHeld[KeyIndex(e.key)] = false;
                break;
            case InputEvent::Type::Text: s.typed += e.text; break;
        }
    }
    // Net movement over the batch: x going 10, 14, 12 gives 2, not 6.
    s.mouseDelta = s.mouse - before;
}

void Input::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Drops events not yet sampled, so none from before the reset can show up in a later frame.
    s.queue.clear();
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.keyHeld.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.touches.clear();
    s.typed.clear();
    s.mouse = s.mouseDelta = glm::vec2(0.0f);
}

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
glm::vec2 Input::MousePosition() { return S().mouse; }
glm::vec2 Input::MouseDelta() { return S().mouseDelta; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index outside the list yields a default Touch instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}
// Refers to the live list, which the next Sample or Reset changes; copy it to keep a frame's
// touches.
const std::vector<Touch>& Input::Touches() { return S().touches; }
bool Input::GetKeyDown(Key k) { return S().keyDown[KeyIndex(k)]; }
bool Input::GetKey(Key k) { return S().keyHeld[KeyIndex(k)]; }
bool Input::GetKeyUp(Key k) { return S().keyUp[KeyIndex(k)]; }
const std::string& Input::TypedText() { return S().typed; }

int Screen::Width() { return ScreenW; }
int Screen::Height() { return ScreenH; }
void Screen::SetSize(int width, int height) {
    // Each dimension is checked on its own: SetSize(0, 800) changes only the height.
    if (width > 0) ScreenW = width;
    if (height > 0) ScreenH = height;
}

}  // namespace engine
