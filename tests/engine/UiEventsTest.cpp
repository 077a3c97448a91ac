/*
 * Feeds simulated mouse, touch and key input to the UI and checks which components hear of it, in
 * what order and with which values. Input is queued first and handled when the next frame runs, so
 * the pattern is queue, Frames(1), expect; a press and release queued together fall into one
 * frame. The fixture gives the screen and the canvas the same size, so positions are plain pixels
 * and the edges of a box follow from its centre and size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerOverUi.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records the drag events it receives.
class DragRecorder : public Component, public IDragHandler {
public:
    // Events are kept in order of arrival as plain copies, so a test can compare the whole
    // sequence after the drag is over.
    struct Event {
        std::string kind;
        glm::vec2 delta;
    };
    void OnBeginDrag(const PointerEventData& e) override { events.push_back({"begin", e.delta}); }
    void OnDrag(const PointerEventData& e) override { events.push_back({"drag", e.delta}); }
    void OnEndDrag(const PointerEventData& e) override {
        events.push_back({"end", e.delta});
        // The event's own total is kept so it can be held against the sum of the drag deltas.
        endTotal = e.totalDelta;
    }
    std::vector<Event> events;
    glm::vec2 endTotal{0.0f};
};

class UiEvents : public EngineTest {
protected:
    // The base class is set up first and torn down last, so the canvas is added to an engine that
    // is ready.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);  // one canvas unit per pixel
        auto& root = CreateObject("Canvas");
        root.AddComponent<Canvas>().referenceResolution = {1080, 1920};
        canvas = &root;
    }
    void TearDown() override {
        // The screen size is a static setting, not part of the scene, so it has to be put back by
        // hand.
        Screen::SetSize(540, 960);
        EngineTest::TearDown();
    }
    // An image of `size` centred at `centre` (screen pixels) under `parent`.
    Image& Box(SceneObject* parent, const char* name, glm::vec2 centre, glm::vec2 size) {
        auto& o = CreateObject(name, parent ? parent : canvas);
        auto& r = o.AddComponent<RectTransform>();
        r.sizeDelta = size;
        // The anchored position is an offset from the parent's centre: on the 1080 x 1920 canvas a
        // box at {540, 960} gets {0, 0}. The parent's rectangle is dereferenced, so the parent
        // must have one.
        r.SetAnchoredPosition(centre - SimulatedInput::CenterOf(*r.ParentRect()));  // one unit is one pixel
        return o.AddComponent<Image>();
    }
    // Only points at the object; null until SetUp has run.
    SceneObject* canvas = nullptr;
};

}  // namespace

TEST_F(UiEvents, ClickFiresOnlyForPressAndReleaseInside) {
    Image& image = Box(nullptr, "Play", {540, 960}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(1);

    // pressedInside gives the state expected while the pointer is still down, before it moves to
    // the release point.
    struct Case {
        glm::vec2 press, release;
        bool pressedInside;
        int clicks;
        const char* what;
    };
    // The box spans x 440 to 640 and y 910 to 1010, so the last row presses and releases 5 pixels
    // inside two opposite corners.
    for (auto c : {Case{{540, 960}, {560, 970}, true, 1, "press and release inside"},
                   Case{{540, 960}, {900, 960}, true, 0, "released outside"},
                   Case{{900, 960}, {540, 960}, false, 0, "pressed outside, released inside"},
                   Case{{445, 915}, {635, 1005}, true, 1, "near the corners"}}) {
        // Counted afresh for each row, so a row does not inherit the clicks of those before it.
        clicks = 0;
        SimulatedInput::Press(c.press);
        Frames(1);
        EXPECT_EQ(button.CurrentState(), c.pressedInside ? Button::State::Pressed : Button::State::Normal) << c.what;
        SimulatedInput::MoveTo(c.release);
        Frames(1);
        SimulatedInput::Release(c.release);
        Frames(1);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(button.CurrentState(), Button::State::Normal) << c.what;
    }

    // Not while disabled, nor on a press and release within one frame when disabled.
    button.interactable = false;
    clicks = 0;
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_EQ(clicks, 1);  // a quick click that lands in one frame still counts
}

TEST_F(UiEvents, ClicksArriveBeforeFixedStepsAndUpdate) {
    Image& image = Box(nullptr, "Play", {540, 960}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    std::vector<std::string> order;
    button.onClick.AddListener([&] { order.push_back("click"); });
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("fixed"); }
        void Update() override { order->push_back("update"); }
    };
    // Set before the first frame runs, because the probe writes through this pointer in each
    // callback.
    CreateObject("Probe").AddComponent<Probe>().order = &order;
    Frames(1);
    // Drops what the warm-up frame recorded, so the list holds only the frame with the click.
    order.clear();
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    // The frame is as long as one fixed step, so "fixed" is expected exactly once.
    Frames(1, 0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"click", "fixed", "update"}));
}

TEST_F(UiEvents, ClickReachesTheButtonThroughItsLabel) {
    Image& image = Box(nullptr, "Btn", {540, 960}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    auto& label = CreateObject("Text", &image.gameObject());
    // Anchors at opposite corners with a zero size delta stretch the label over the whole button.
    // The press lands on the label, which has no Button, and must be passed up to its parent.
    label.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    label.GetComponent<RectTransform>()->sizeDelta = {0, 0};
    label.AddComponent<TextLabel>().text = "PLAY";
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    SimulatedInput::Press({540, 960});
    Frames(1);
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, DragDeliversBeginMovesAndEndWithDeltas) {
    Image& area = Box(nullptr, "List", {540, 960}, {800, 800});
    auto& rec = area.gameObject().AddComponent<DragRecorder>();
    Frames(1);
    SimulatedInput::Press({500, 900});
    Frames(1);
    SimulatedInput::MoveTo({500, 905});  // below the threshold: nothing yet
    Frames(1);
    EXPECT_TRUE(rec.events.empty());
    // The first delta counts from the press at y 900, not from the held-back 905, so it is 30 and
    // the movement below the threshold is not lost.
    SimulatedInput::MoveTo({500, 930});
    Frames(1);
    SimulatedInput::MoveTo({480, 1000});
    Frames(1);
    Frames(1);  // no movement, no drag event
    // Moved and released in one frame: the last movement must still arrive as a drag before the
    // end.
    SimulatedInput::MoveTo({470, 1010});
    SimulatedInput::Release({470, 1010});
    Frames(1);

    // Begin repeats the first drag's delta and end the last one's, so only the drag entries may be
    // added up: 0 - 20 - 10 = -30 and 30 + 70 + 10 = 110.
    std::vector<std::pair<std::string, glm::vec2>> want = {
        {"begin", {0, 30}}, {"drag", {0, 30}}, {"drag", {-20, 70}}, {"drag", {-10, 10}}, {"end", {-10, 10}}};
    // ASSERT stops the test here, since the loop below would index past a shorter list.
    ASSERT_EQ(rec.events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rec.events[i].kind, want[i].first) << i;
        EXPECT_EQ(rec.events[i].delta, want[i].second) << i;
    }
    EXPECT_EQ(rec.endTotal, glm::vec2(-30, 110));  // the drag deltas add up to the whole movement
}

TEST_F(UiEvents, DraggingAListCancelsTheClickOfTheButtonInIt) {
    // The list handles drags and the cell inside it handles clicks, so one press concerns both
    // until the pointer moves far enough.
    Image& list = Box(nullptr, "List", {540, 960}, {800, 800});
    auto& rec = list.gameObject().AddComponent<DragRecorder>();
    Image& cellImage = Box(&list.gameObject(), "Cell", {540, 960}, {200, 100});
    Button& cell = cellImage.gameObject().AddComponent<Button>();
    int clicks = 0;
    cell.onClick.AddListener([&] { ++clicks; });
    Frames(1);
    SimulatedInput::Press({540, 960});
    Frames(1);
    EXPECT_EQ(cell.CurrentState(), Button::State::Pressed);
    SimulatedInput::MoveTo({540, 990});
    Frames(1);
    EXPECT_EQ(cell.CurrentState(), Button::State::Normal);  // the list took the pointer
    // Back to the press point and released over the cell. Without the cancellation this would pass
    // for a click.
    SimulatedInput::MoveTo({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(rec.events.back().kind, "end");
}

TEST_F(UiEvents, TouchesArePointersOfTheirOwn) {
    Image& image = Box(nullptr, "Btn", {540, 960}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(1);
    // Each touch is known by its own id: 3 lands on the button and 4 beside it, and the queries
    // answer for one id at a time.
    SimulatedInput::TouchDown(3, {540, 960});
    SimulatedInput::TouchDown(4, {100, 100});
    Frames(1);
    EXPECT_TRUE(IsTouchOverUI(3));
    EXPECT_FALSE(IsTouchOverUI(4));
    EXPECT_TRUE(IsPointerOverUI());  // a touch over the UI is enough
    SimulatedInput::TouchUp(4, {100, 100});
    // Released 5 pixels away but still inside the button, so it counts as a click.
    SimulatedInput::TouchUp(3, {545, 965});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // A tap that begins and ends within one frame.
    SimulatedInput::TouchDown(5, {540, 960});
    SimulatedInput::TouchUp(5, {540, 960});
    Frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, PointerOverUiIsJudgedBeforeHandlersRun) {
    Image& image = Box(nullptr, "Play", {540, 960}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    // The button hides its own panel as it is pressed, as a play button does.
    button.onClick.AddListener([&] { image.gameObject().SetActive(false); });
    // Update runs after the click handler has already hidden the panel. A fresh look under the
    // pointer would then find nothing and take the press for one on the game, so the answer has to
    // date from before the handlers ran.
    struct Probe : Component {
        void Update() override {
            if (Input::GetMouseButtonDown(0)) pressOverUi.push_back(IsPointerOverUI());
        }
        // One entry for each press seen: true for the one on the button, false for the one after
        // the panel is hidden.
        std::vector<bool> pressOverUi;
    };
    auto& probe = CreateObject("Probe").AddComponent<Probe>();
    Frames(1);
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_FALSE(image.gameObject().ActiveSelf());
    SimulatedInput::Press({540, 960});  // the panel is gone now: a press on the game
    Frames(1);
    EXPECT_EQ(probe.pressOverUi, (std::vector<bool>{true, false}));
    SimulatedInput::MoveTo({10, 10});
    Frames(1);
    EXPECT_FALSE(IsPointerOverUI());
}

TEST_F(UiEvents, InputFieldTakesTypingWhileSelected) {
    Image& box = Box(nullptr, "Name", {540, 960}, {400, 80});
    auto& field = box.gameObject().AddComponent<InputField>();
    auto& shown = CreateObject("Text", &box.gameObject()).AddComponent<TextLabel>();
    auto& hint = CreateObject("Placeholder", &box.gameObject()).AddComponent<TextLabel>();
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.characterLimit = 5;
    std::vector<std::string> ended, submitted;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field.onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    Frames(1);
    EXPECT_TRUE(hint.Enabled());

    // Text typed without focus is dropped, not saved up: none of it appears once the field is
    // selected.
    SimulatedInput::Type("ignored");  // not focused yet
    Frames(1);
    EXPECT_EQ(field.Text(), "");
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    EXPECT_TRUE(field.IsFocused());
    // <b> takes three of the five characters, ñ and a the other two, and the rest is refused. ñ is
    // two bytes in UTF-8, so a limit in bytes would have stopped before the a.
    SimulatedInput::Type("<b>\tñame€xyz");  // the tab is dropped, the limit counts characters
    Frames(1);
    EXPECT_EQ(field.Text(), "<b>ña");
    EXPECT_EQ(shown.text, "<b>ña");
    EXPECT_FALSE(shown.richText);  // typed markup stays text
    EXPECT_FALSE(hint.Enabled());
    // Removes the a and leaves the two-byte ñ whole.
    SimulatedInput::KeyPress(Key::Backspace);
    Frames(1);
    EXPECT_EQ(field.Text(), "<b>ñ");
    // Return submits the text and ends the edit, so both listeners hear it once.
    SimulatedInput::KeyPress(Key::Return);
    Frames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"<b>ñ"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>ñ"}));

    // A press elsewhere ends an edit without submitting it.
    SimulatedInput::Press({540, 960});
    SimulatedInput::Release({540, 960});
    Frames(1);
    // Outside the field: focus is lost and only onEndEdit fires, which takes ended to 2 while
    // submitted stays at 1.
    SimulatedInput::Press({10, 10});
    SimulatedInput::Release({10, 10});
    Frames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(submitted.size(), 1u);

    field.contentType = InputContent::IntegerNumber;
    // Text set from code is filtered like this too: the a is dropped, the leading minus and the
    // digits stay, and the four characters left are within the limit of 5.
    field.SetText("-12a3");
    EXPECT_EQ(field.Text(), "-123");
}
