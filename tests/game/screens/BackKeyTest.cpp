/*
 * Sends Escape to a small screen and checks which button it clicks. The fixture builds two panels
 * whose buttons append their object's name to one shared list when clicked. A test rearranges the
 * panels, runs a frame, presses the key and compares the list, so both a wrong button and a second
 * click show up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "game/net/ClassWideState.h"
#include "game/screens/BackKey.h"
#include "game/screens/BtnManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;

// A canvas with two stacked panels as a scene lays them out: the base with a back button in a corner and a plain
// button, the card above it with its own close button; and the back key's manager.
class BackKeyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
        // The table test below calls SetUp again on the same object, so presses from an earlier
        // case must not remain.
        pressed.clear();
        engine::Screen::SetSize(540, 960);
        E().RegisterScene("Screens", [](engine::Scene&) {});
        ASSERT_TRUE(E().LoadSceneNow("Screens"));
        engine::CreateObject("BackKey").AddComponent<BackKey>();
        auto& canvas = engine::CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {540, 960};
        base = &Panel("Base", canvas, {540, 960});
        cornerBack = &Button("BtnBack", *base, {-200, 400}, true);
        plain = &Button("BtnPlain", *base, {0, 0}, false);
        // Made after the base, the card lies on top of it. It reaches 200 units from the centre,
        // while the corner button sits at height 400, so that button stays in sight beside the
        // card.
        card = &Panel("Card", canvas, {400, 400});
        cardClose = &Button("BtnClose", *card, {0, -120}, true);
        Frames(1);
    }
    void TearDown() override {
        ResetClassWideState();
        EngineTest::TearDown();
    }
    SceneObject& Panel(const std::string& name, SceneObject& parent, glm::vec2 size) {
        auto& o = engine::CreateObject(name, &parent);
        o.AddComponent<engine::ui::RectTransform>().sizeDelta = size;
        o.AddComponent<engine::ui::Image>();
        return o;
    }
    SceneObject& Button(const std::string& name, SceneObject& parent, glm::vec2 at, bool back) {
        auto& o = engine::CreateObject(name, &parent);
        auto& rect = o.AddComponent<engine::ui::RectTransform>();
        rect.sizeDelta = {100, 60};
        rect.SetAnchoredPosition(at);
        o.AddComponent<engine::ui::Image>();
        // The listener refers to the scene object itself and to the test, not to copies, so both
        // must still exist when the click comes.
        o.AddComponent<engine::ui::Button>().onClick.AddListener([this, &o] { pressed.push_back(o.Name()); });
        o.AddComponent<BtnManager>().backKey = back;
        auto& caption = engine::CreateObject("Text", &o);
        // The caption is stretched over the whole button, so a label lies in front of the button's
        // image as it would in a real scene.
        caption.AddComponent<engine::ui::RectTransform>().SetAnchors({0, 0}, {1, 1});
        caption.AddComponent<engine::ui::TextLabel>().text = "Back";
        return o;
    }
    // The key is handled in the frame that follows, so the list of presses is up to date when this
    // returns.
    void Escape() {
        engine::ui::SimulatedInput::KeyPress(engine::Key::Escape);
        Frames(1);
    }

public:
    SceneObject* base = nullptr;
    SceneObject* cornerBack = nullptr;
    SceneObject* plain = nullptr;
    SceneObject* card = nullptr;
    SceneObject* cardClose = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(BackKeyTest, PressesTheBackButtonOfWhatIsOnTopAndNothingWhereThereIsNone) {
    struct Case {
        const char* what;
        void (*arrange)(BackKeyTest&);
        const char* pressed;  // nullptr: nothing
    };
    const Case cases[] = {
        {"the card's close is over the base's back", [](BackKeyTest&) {}, "BtnClose"},
        {"the card gone, the base's back is on top", [](BackKeyTest& t) { t.card->SetActive(false); }, "BtnBack"},
        {"a card laid over the base's back hides it",
         [](BackKeyTest& t) {
             // With its own close gone, the enlarged card offers no back button and covers the one
             // beneath, so the key must click nothing.
             t.cardClose->SetActive(false);
             t.card->GetComponent<engine::ui::RectTransform>()->sizeDelta = {540, 960};
         },
         nullptr},
        {"a close that takes no presses is passed over for the back button in sight beside the card",
         [](BackKeyTest& t) { t.cardClose->GetComponent<engine::ui::Button>()->interactable = false; }, "BtnBack"},
        {"a screen whose buttons are none of them back buttons",
         [](BackKeyTest& t) {
             t.card->SetActive(false);
             t.cornerBack->SetActive(false);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once, and runs TearDown once more after the
        // loop. Setting up twice in a row and tearing down twice in a row must therefore stay
        // possible.
        SetUp();
        c.arrange(*this);
        // Gives the changed panels a frame to take effect before the key arrives.
        Frames(1);
        Escape();
        EXPECT_EQ(pressed, c.pressed ? std::vector<std::string>{c.pressed} : std::vector<std::string>{}) << c.what;
        TearDown();
    }
}

TEST_F(BackKeyTest, OnePressIsOneClickAndACopyOfTheManagerAddsNone) {
    engine::CreateObject("BackKey").AddComponent<BackKey>();  // arrives with a later scene: removes itself
    Frames(1);
    Escape();
    // Two further frames leave time for a late second click to show.
    Frames(2);
    EXPECT_EQ(pressed, std::vector<std::string>{"BtnClose"});
}

TEST_F(BackKeyTest, WhileATextFieldIsEditedTheKeyOnlyEndsTheEdit) {
    auto& fieldObject = Panel("NameField", *card, {300, 60});
    auto& field = fieldObject.AddComponent<engine::ui::InputField>();
    Frames(1);
    // The field is both selected and focused, as after a tap on it. The first Escape must then end
    // the edit without reaching the card's close button.
    engine::ui::EventSystem::Get().SetSelected(&fieldObject);
    field.Focus();
    ASSERT_TRUE(field.IsFocused());
    Escape();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(pressed.empty());
    Escape();  // the edit is over: now the key goes back
    EXPECT_EQ(pressed, std::vector<std::string>{"BtnClose"});
}

}  // namespace
