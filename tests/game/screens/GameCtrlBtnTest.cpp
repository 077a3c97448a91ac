// The in-game control buttons: what a click plays, closes, hides and shows, by sound mode and action code, with a
// running game mode and without one.
#include "ButtonFixture.h"
#include "engine/tween/Tweens.h"
#include "game/screens/GameCtrlBtn.h"

namespace {

// The name ties two places together: SetUp registers the level template under it, and the test
// world asks for its level by it.
constexpr const char* kControlLevel = "Test/ControlLevel";

// A mode that starts the framework; its paid action is free on every level.
class ControlMode : public Qarv::GamePacker {
public:
    void Start() override { InitMode(); }
    void OnRestart() override { status = 0; }
};

class GameCtrlBtnTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        engine::Templates::Register(kControlLevel, [](engine::SceneObject& root) {
            auto& mode = root.AddComponent<ControlMode>();
            mode.modeName = "Control";
            mode.helpVersion = 1.0f;
            mode.freeActionLevel = 1000;
        });
        worlds = {TestWorld(false, 0, kControlLevel)};
    }
    // The button gets a holder of its own, so that hiding the parent can be told from hiding the
    // button, and a child image, so that the shake can be checked on that object. The code, sound
    // mode and target are set before the caller runs a frame.
    QarvGame::GameCtrlBtn& MakeControl(int code, int soundMode, int target = 0) {
        auto& holder = engine::CreateObject("Holder");
        auto& object = engine::CreateObject("Control", &holder);
        object.AddComponent<engine::ui::RectTransform>().sizeDelta = {100, 100};
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        auto& control = object.AddComponent<QarvGame::GameCtrlBtn>();
        control.code = code;
        control.soundMode = soundMode;
        control.target = target;
        control.image = &engine::CreateObject("Image", &object).AddComponent<engine::ui::Image>();
        return control;
    }
    // Clip names in the order they started, so a comparison checks order and number as well as
    // which sounds played.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& s : audio->starts) out.push_back(s.clip);
        return out;
    }
};

TEST_F(GameCtrlBtnTest, EachCodeActsAndSoundsBySoundModeWithAndWithoutAMode) {
    using Sounds_ = std::vector<std::string>;
    struct Case {
        const char* what;
        int soundMode, code, target;
        bool mode;
        Sounds_ sounds;
        bool helpClosed, buttonHidden, parentHidden;
        std::vector<int> videos;
    };
    // Sound mode 1 clicks, -1 plays the reward sound and 0 is silent. Code 10 adds a click of its
    // own when a mode is running, hence two clicks in mode 1 and one in mode 0. Code 1000 hides
    // the button for target 0 and its parent for target 1.
    const Case cases[] = {
        {"close the help", 1, 11, 0, true, {"click"}, true, false, false, {}},
        {"close the help, no mode", 1, 11, 0, false, {"click"}, false, false, false, {}},
        {"paid action: two clicks", 1, 10, 0, true, {"click", "click"}, false, false, false, {}},
        {"paid action, no mode", 1, 10, 0, false, {"click"}, false, false, false, {}},
        {"an unhandled code, reward sound", -1, 42, 0, true, {"reward"}, false, false, false, {}},
        {"an unhandled code, reward sound, no mode", -1, 42, 0, false, {"reward"}, false, false, false, {}},
        {"silent", 0, 42, 0, true, {}, false, false, false, {}},
        {"silent paid action clicks once", 0, 10, 0, true, {"click"}, false, false, false, {}},
        {"hide the button", 1, 1000, 0, true, {"click"}, false, true, false, {}},
        {"hide the parent", 1, 1000, 1, true, {"click"}, false, true, true, {}},
        {"hide the parent, no mode", 1, 1000, 1, false, {"click"}, false, true, true, {}},
        {"a rewarded video for coins", 1, 101, 0, true, {"click"}, false, false, false, {1}},
        {"a rewarded video, no mode", -1, 101, 0, false, {"reward"}, false, false, false, {1}},
    };
    engine::platform::PlatformProfile::Set(engine::platform::Platform::Editor);  // a video is always ready
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshSettings();  // the help shows again
        BootWithSound();
        Pc().StartRound();
        Frames(1);
        auto* mode = Qarv::GamePacker::currentMode.Get();
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(mode->helpActive);
        // The mode is destroyed only after the checks above used it. From here on the pointer may
        // be read only when c.mode is true.
        if (!c.mode) engine::Destroy(&mode->gameObject());
        QarvGame::GameCtrlBtn& control = MakeControl(c.code, c.soundMode, c.target);
        Frames(1);
        // Drops the sounds of the boot and the round start, so that the click alone is measured.
        audio->starts.clear();
        videos.clear();
        GlobalGameHelper::busyFrames = 0;
        control.button->Click();
        // Holds for each case, including unhandled codes and clicks without a mode.
        EXPECT_EQ(GlobalGameHelper::busyFrames, 3);
        EXPECT_EQ(Sounds(), c.sounds);
        if (c.mode) {
            EXPECT_EQ(!mode->helpActive, c.helpClosed);
        }
        // ActiveInHierarchy also turns false when a parent is hidden, which is why the
        // hide-the-parent cases expect buttonHidden too.
        EXPECT_EQ(!control.gameObject().ActiveInHierarchy(), c.buttonHidden);
        EXPECT_EQ(!control.gameObject().Parent()->ActiveSelf(), c.parentHidden);
        EXPECT_EQ(videos, c.videos);
        if (c.code == 10 && c.mode) {
            EXPECT_TRUE(engine::tween::IsTweening(control.image->gameObject())) << "the image shakes";
        }
        E().Reset();
        ResetClassWideState();
        // The reset puts class-wide hooks back to their defaults, so the recorder has to be
        // installed again before the next case.
        ButtonServices::showRewardedVideo = [this](int kind) { videos.push_back(kind); };
    }
}

// Unlike the test above, this one doesn't select the Editor platform, where a video is always
// ready. No round is started either, but the table shows that code 101 asks for a video even
// without a mode, so the empty list comes from readiness.
TEST_F(GameCtrlBtnTest, NoVideoIsAskedForWhenNoneIsReady) {
    BootWithSound();
    QarvGame::GameCtrlBtn& control = MakeControl(101, 1);
    Frames(1);
    control.button->Click();
    EXPECT_TRUE(videos.empty());
}

}  // namespace
