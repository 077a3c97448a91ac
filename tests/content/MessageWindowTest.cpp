/*
 * Opens the game's message window over the booted main scene and checks its texts, its single
 * button and the ways it closes. Windows come from GlobalHelper or, for network errors, from
 * NetMessageWindow, and are then read by child path or counted by their MsgWindow component. Taps
 * and keys go through SimulatedInput and take effect only as frames run, so each action is
 * followed by Frames before the result is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/MainSceneFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "game/net/NetMessageWindow.h"
#include "game/screens/BtnManager.h"
#include "game/state/GlobalHelper.h"
#include "game/state/MsgWindow.h"

namespace {

using engine::SceneObject;

class MessageWindow : public MainSceneTest {
protected:
    // A missing object and an object without a label both give "<no label>", so either shows up as
    // a text mismatch.
    static std::string TextAt(SceneObject& window, const char* path) {
        SceneObject* o = window.Find(path);
        auto* label = o ? o->GetComponent<engine::ui::TextLabel>() : nullptr;
        return label ? label->text : std::string("<no label>");
    }
    int WindowCount() { return static_cast<int>(E().FindComponents<MsgWindow>().size()); }
    // Press and release fall in different frames, so the input sees a finger go down and come up;
    // the two frames after it let the click and a closing window take effect.
    void PressCentreOf(SceneObject& o) {
        glm::vec2 at = o.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        engine::ui::SimulatedInput::Press(at);
        Frames(1);
        engine::ui::SimulatedInput::Release(at);
        Frames(2);
    }
};

TEST_F(MessageWindow, ShowsTitleMessageAndItsOneButtonByWhatTheCallerGives) {
    Boot();
    struct Case {
        std::optional<std::string> title, label;
        bool titleBar;
        const char* buttonText;
    };
    // Title and label vary independently: with no title but "Retry", the title bar is off and the
    // button still reads "Retry". With a title but no label, the button falls back to "O.O".
    for (const auto& c : {Case{"Error", "Retry", true, "Retry"}, Case{std::nullopt, "Retry", false, "Retry"},
                          Case{"Error", std::nullopt, true, "O.O"}, Case{std::nullopt, std::nullopt, false, "O.O"},
                          Case{"", "", false, "O.O"}}) {
        // The 7 is the caller's button id, expected unchanged on the button's BtnManager below.
        SceneObject* w = GlobalHelper::ShowMessageWindow("Can't Create Room!", c.title, c.label, 7);
        ASSERT_NE(w, nullptr);
        Frames(1);
        const std::string what = c.title.value_or("(none)") + " / " + c.label.value_or("(none)");
        EXPECT_EQ(w->FindChild("TitleBg")->ActiveSelf(), c.titleBar) << what;
        // Guards the dereference: titleBar is true only in cases that carry a title.
        if (c.titleBar) {
            EXPECT_EQ(TextAt(*w, "TitleBg/Title"), *c.title) << what;
        }
        EXPECT_EQ(TextAt(*w, "Message"), "Can't Create Room!") << what;
        EXPECT_TRUE(w->FindChild("Button")->ActiveInHierarchy()) << what;
        EXPECT_EQ(TextAt(*w, "Button/Text"), c.buttonText) << what;
        EXPECT_EQ(w->FindChild("Button")->GetComponent<BtnManager>()->buttonId, 7) << what;
        // Removed, with a frame to finish, before the next case opens its own window.
        engine::Destroy(w);
        Frames(1);
    }
}

TEST_F(MessageWindow, TheButtonClosesTheWindowAndNothingUnderItIsPressed) {
    Boot();
    // Set before the window opens; ShowMessage is given no label, so the button must show this
    // text.
    GlobalHelper::Instance->popupButtonText = "OK";
    SceneObject* w = GlobalHelper::ShowMessage("^success");
    ASSERT_NE(w, nullptr);
    Frames(1);
    // A key goes through the translation; the button falls back to the helper's label.
    EXPECT_EQ(TextAt(*w, "Message"), "Success!");
    EXPECT_EQ(TextAt(*w, "Button/Text"), "OK");
    EXPECT_EQ(WindowCount(), 1);

    // A tap on the shade, away from the button, keeps the window and reaches nothing beneath.
    PressCentreOf(*w->FindChild("TitleBg"));
    EXPECT_EQ(WindowCount(), 1);
    // The home panel holds the play button, so its staying on shows that the tap did not get
    // through.
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));

    PressCentreOf(*w->FindChild("Button"));
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(MessageWindow, TheBackKeyClosesItToo) {
    Boot();
    GlobalHelper::ShowMessage("Sorry, Can't connect to store...Please try later.");
    Frames(1);
    // Escape stands for the back key.
    engine::ui::SimulatedInput::KeyPress(engine::Key::Escape);
    Frames(3);
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(MessageWindow, NetworkErrorsShowInTheGameWindowUnlessATestInstallsAnother) {
    Boot();
    // No other window is installed here, so Current() has to lead to the game's own.
    net::NetMessageWindow::Current().Show("Error", "Can't Create Room!");
    Frames(1);
    auto windows = E().FindComponents<MsgWindow>();
    // Exactly one window, and asserted because the lines below read windows[0].
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(TextAt(windows[0]->gameObject(), "TitleBg/Title"), "Error");
    EXPECT_EQ(TextAt(windows[0]->gameObject(), "Message"), "Can't Create Room!");
}

}  // namespace
