/*
 * Exercises the round controller's hint and continue operations in a scene loaded by Boot, and
 * judges them by widget state, stored settings and the recording mode's counts. Settings are
 * mostly put in place before Boot; fields of the scene's own objects can only be set after it. A
 * test with a table either reuses one loaded scene or calls Restart and ResetClassWideState
 * between its cases, because static fields would otherwise carry over.
 */
#include "game/play/RoundFixture.h"

using engine::Settings;

namespace {

class Hints : public RoundTest {
protected:
    engine::ui::Image& HintImage() {
        // Nothing here is checked for null: the search relies on the child named "Image" that the
        // fixture's Build puts under the hint button.
        return *Pc().hintButton->gameObject().FindChild("Image")->GetComponent<engine::ui::Image>();
    }
};

TEST_F(Hints, AddingZeroRefreshesWithoutSaving) {
    Settings::SetInt("HintTotal", 4);
    Settings::Save();
    Boot();
    Settings::SetInt("HintTotal", 6);  // unsaved: a save by AddHints would make it durable
    Pc().AddHints(0);
    EXPECT_EQ(Pc().hintCountLabel->text, "6");
    EXPECT_EQ(StoredInt("HintTotal"), 4);
}

TEST_F(Hints, SpendingAndGainingAreStoredAtOnce) {
    Settings::SetInt("HintTotal", 2);
    Boot();
    // 2 - 1 = 1 must reach both the store and the label, with no save made by the test.
    Pc().AddHints(-1);
    EXPECT_EQ(StoredInt("HintTotal"), 1);
    EXPECT_EQ(Pc().hintCountLabel->text, "1");
}

TEST_F(Hints, TheButtonShowsWhetherAHintIsAtHand) {
    struct Case {
        int world, level, hints;
        const char* sprite;
    };
    const Case cases[] = {
        {0, 4, 0, "Qarv/Images/Btn/SpeedFast"},  // free on the first levels
        {0, 5, 0, "Qarv/Images/Btn/SpeedNormal"},
        {1, 2, 0, "Qarv/Images/Btn/SpeedNormal"},
        {1, 2, 3, "Qarv/Images/Btn/SpeedFast"},
    };
    Boot();
    for (const Case& c : cases) {
        PlayerController::world = c.world;
        PlayerController::level = c.level;
        Settings::SetInt("HintTotal", c.hints);
        // The button and image are first put in a wrong state, so the checks below pass only if
        // UpdateHintButton itself writes the fill and enables the button.
        Pc().hintButton->SetEnabled(false);
        HintImage().fillAmount = 0.3f;
        Pc().UpdateHintButton();
        EXPECT_EQ(HintImage().sprite, c.sprite) << c.world << "-" << c.level << " hints " << c.hints;
        EXPECT_EQ(HintImage().color, glm::vec4(1, 1, 1, 0.2f));
        EXPECT_EQ(HintImage().fillAmount, 1.0f);
        EXPECT_TRUE(Pc().hintButton->Enabled());
    }
}

TEST_F(Hints, TheHintOfferWaitsHiddenWithItsPrices) {
    Boot();
    EXPECT_FALSE(Pc().hintOfferPanel->ActiveSelf());
    EXPECT_EQ(Pc().hintPriceLabel->text, "C-10");
    EXPECT_EQ(Pc().hintAmountLabel->text, "x10");
}

TEST_F(Hints, AContinueNeedsCoinsASecondStickAndAWorldBelowTheLimit) {
    struct Case {
        int coins;
        const char* sticks;
        bool guard;
        int threshold, worldMax;
        bool can;
    };
    // 20 coins are enough and 19 are not. The single stick ",0," is refused only while the guard
    // is on. Threshold 1 passes with worldMax 2, but 2 with 2 is refused, so equality already
    // counts as the limit.
    const Case cases[] = {
        {20, ",0,1,", true, -1, 0, true}, {19, ",0,1,", true, -1, 0, false}, {20, ",0,", true, -1, 0, false},
        {20, ",0,", false, -1, 0, true},  {20, ",0,1,", true, 1, 2, true},   {20, ",0,1,", true, 2, 2, false},
    };
    for (const Case& c : cases) {
        Settings::SetInt("COINS", c.coins);
        Settings::SetString("StickUnlocked", c.sticks);
        Boot();
        Mc().continueGuard = c.guard;
        Mc().continueThreshold = c.threshold;
        PlayerController::worldMax = c.worldMax;
        EXPECT_EQ(Pc().CanContinueRound(), c.can) << c.coins << " " << c.sticks << " " << c.guard << " " << c.threshold;
        Restart();
        ResetClassWideState();
    }
}

TEST_F(Hints, AContinuePlaysOnWithoutHintBlock) {
    Boot();
    Pc().StartRound();
    Tap();
    EXPECT_EQ(Pc().hintGate, -1);
    LoseRound();
    // Read after the loss, so the difference of one below belongs to the continue alone.
    int serial = Pc().roundSerial;
    sounds.calls.clear();
    Pc().ContinueRound();
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    EXPECT_EQ(Pc().hintGate, 0);
    EXPECT_EQ(Pc().continuesUsed, 1.0f);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mode().continues, 1);
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"resume"}));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    Pc().ContinueRound();  // refused while playing
    EXPECT_EQ(Mode().continues, 1);
}

TEST_F(Hints, ResultCommandsCloseTheOverlayAndReachTheMode) {
    Boot();
    // lastPanelKind decides what is shown once the overlay closes: the HUD for kNoKind, the result
    // panel for kResultKind.
    Mc().lastPanelKind = MainController::kNoKind;
    Mc().SetPanelState(MainController::kOverlayPanel);
    Pc().OnResultButton("Skip");
    EXPECT_FALSE(PanelOn(MainController::kOverlayPanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    Mc().lastPanelKind = MainController::kResultKind;
    Pc().OnResultButton("AR");
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_EQ(Mode().commands, (std::vector<std::string>{"Skip", "AR"}));
}

TEST_F(Hints, TheThemeChangesAfterEveryFullMinuteOfPlay) {
    Boot();
    Pc().StartRound();
    Tap();
    int before = GlobalGameHelper::themeIndex;
    // 59 s are 3540 frames and the tap adds two, still short of 3600; the 90 frames after it cross
    // the minute.
    Seconds(59.0f);
    Tap();  // taps do not restart the minute
    EXPECT_EQ(GlobalGameHelper::themeIndex, before);
    Seconds(1.5f);
    EXPECT_NE(GlobalGameHelper::themeIndex, before);
}

}  // namespace
