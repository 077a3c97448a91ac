// "StickScene" as the player meets it: the row of sticks from the random entry to the last stick the game has,
// the action button of the stick shown, buying with enough and too few coins, selecting, and the stored choice a
// restart sees. The row is moved by its own page reports, by a real swipe and by a slow drag.
#include <string>

#include "content/MainSceneFixture.h"
#include "content/scenes/StickScene.h"
#include "content/templates/StickTemplates.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/StickSceneController.h"
#include "game/uikit/TavikPanelMakerX.h"

namespace {

using engine::Settings;

class StickScene : public MainSceneTest {
protected:
    void Open(int coins = 0) {
        Settings::SetInt("COINS", coins);
        GlobalHelper::coins = -1;
        ASSERT_TRUE(E().LoadSceneNow(content::kStickScene));
        Frames(3);
        ASSERT_TRUE(StickSceneController::Instance);
    }
    StickSceneController& Screen() { return *StickSceneController::Instance; }
    TavikPanelMakerX& Pager() { return *Screen().stickPager; }
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The name of the one action button shown, or "none".
    std::string ActionShown() {
        std::string shown = "none";
        for (const char* name : {"BtnBuy", "BtnSelect", "BtnPlay"})
            if (At(name).ActiveSelf()) shown = shown == "none" ? name : shown + "+" + name;
        return shown;
    }
    // Turns the row to the page of stick `id` as a finished glide does: the row moves, then it reports.
    void ShowStick(int id) {
        Pager().ScrollBy(-(static_cast<float>(id - Pager().itemOffset) * Pager().pageWidth) - Pager().scrollPos);
        Pager().SnapToPage();
        Frames(2);
    }
    void Press(const std::string& path) {
        At(path).GetComponent<engine::ui::Button>()->Click();
        Frames(2);
    }
    std::string Price() { return Screen().priceText->text; }
    engine::SceneObject* LargeFigure() {
        engine::SceneObject* holder = Screen().previewHolder.Get();
        return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
    }
    std::string StoredText(const std::string& key) {
        Settings::ResetForTests();
        EXPECT_TRUE(Settings::Open(SettingsFile()));
        return Settings::GetString(key, "<none>");
    }
};

TEST_F(StickScene, TheRowRunsFromTheRandomEntryToTheLastStickAndOpensOnTheSelectedOne) {
    Open();
    EXPECT_EQ(Pager().itemOffset, -1);
    EXPECT_EQ(Pager().itemCount, content::kStickFigureCount - 1);
    EXPECT_EQ(Pager().cellCount, content::kStickFigureCount + 1);
    // A fresh install: stick 0 is owned and selected.
    EXPECT_EQ(Screen().CurrentStickId(), 0);
    EXPECT_EQ(ActionShown(), "BtnPlay");
    ASSERT_NE(LargeFigure(), nullptr);
    EXPECT_EQ(LargeFigure()->Name(), "Stick_0");
    // The last page is the last stick, and a page of stick 0 holds one cell with its small figure.
    ShowStick(content::kStickFigureCount - 1);
    EXPECT_EQ(Screen().CurrentStickId(), content::kStickFigureCount - 1);
    EXPECT_EQ(Pager().currentCell, content::kStickFigureCount);
}

TEST_F(StickScene, EachStickShowsTheButtonOfItsState) {
    struct Case {
        int stick;
        const char* button;
        const char* price;
    };
    Settings::SetString("StickUnlocked", ",0,3,");
    Settings::SetInt("StickId", 3);
    Open();
    for (auto [stick, button, price] : {Case{3, "BtnPlay", nullptr},
                                        {0, "BtnSelect", nullptr},
                                        {1, "BtnBuy", "39"},
                                        {2, "BtnBuy", "58"},
                                        {29, "BtnBuy", "100"},
                                        {-1, "BtnSelect", nullptr}}) {
        SCOPED_TRACE(stick);
        ShowStick(stick);
        EXPECT_EQ(Screen().CurrentStickId(), stick);
        EXPECT_EQ(ActionShown(), button);
        if (price) {
            EXPECT_EQ(Price(), price);
        }
    }
    // The random entry shows the mystery figure, and is the selected one when "StickId" is -1.
    ShowStick(-1);
    ASSERT_NE(LargeFigure(), nullptr);
    EXPECT_EQ(LargeFigure()->Name(), "StickRandom");
    Settings::SetInt("StickId", -1);
    Open();
    EXPECT_EQ(Screen().CurrentStickId(), -1);
    EXPECT_EQ(ActionShown(), "BtnPlay");
    // A stored choice of a stick the game does not have opens the row on stick 0.
    Settings::SetInt("StickId", 57);
    Open();
    EXPECT_EQ(Screen().CurrentStickId(), 0);
    EXPECT_EQ(ActionShown(), "BtnSelect");
    // An id the game has no figure for shows no button at all.
    Screen().OnStickPageChanged(content::kStickFigureCount + 1, 0);
    EXPECT_EQ(ActionShown(), "none");
}

TEST_F(StickScene, TheLargeFigureIsRebuiltOnlyWhenTheStickChanges) {
    Open();
    ShowStick(1);
    engine::SceneObject* first = LargeFigure();
    ASSERT_NE(first, nullptr);
    engine::Ref<engine::SceneObject> kept = first;
    Pager().SnapToPage();  // the same page reported again
    Frames(1);
    EXPECT_EQ(LargeFigure(), first);
    ShowStick(2);
    ShowStick(1);
    EXPECT_FALSE(kept);  // a page turn away and back builds it anew
    // It plays one of the scene's clips; with none given it plays none.
    auto* animator = LargeFigure()->Child(0)->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->CurrentState().empty());
    Screen().previewStates.clear();
    ShowStick(2);
    animator = LargeFigure()->Child(0)->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->CurrentState().empty());
}

TEST_F(StickScene, BuyingWithEnoughCoinsOwnsTheStickAtOnceAndSelectingItStartsPlay) {
    Open(100);
    ShowStick(1);
    ASSERT_EQ(ActionShown(), "BtnBuy");
    Press("BtnBuy");
    EXPECT_EQ(GlobalHelper::GetCoins(), 61);
    EXPECT_EQ(Screen().coinsText->text, "0061");
    EXPECT_EQ(Screen().UnlockedSticks(), ",0,1,");
    EXPECT_EQ(ActionShown(), "BtnSelect");
    Frames(70);  // the figure turns to face the player
    glm::vec3 facing = LargeFigure()->transform().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.z, -1.0f, 1e-3f);
    // A second press on the page finds the stick owned: it is not sold twice.
    Screen().ShowStickActionButton(StickSceneController::kBuyState, false);
    Press("BtnBuy");
    EXPECT_EQ(GlobalHelper::GetCoins(), 61);
    Screen().ShowStickActionButton(StickSceneController::kSelectState, false);

    Press("BtnSelect");
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
    // On disk at once: a new run sees the stick bought and chosen.
    Restart();
    EXPECT_EQ(StoredText("StickUnlocked"), ",0,1,");
    EXPECT_EQ(StoredInt("StickId", -5), 1);
    EXPECT_EQ(StoredInt("COINS", -5), 61);
}

TEST_F(StickScene, TooFewCoinsOfferAVideoAndChangeNothing) {
    Open(38);
    ShowStick(1);
    Press("BtnBuy");
    EXPECT_EQ(GlobalHelper::GetCoins(), 38);
    EXPECT_EQ(Screen().UnlockedSticks(), ",0,");
    EXPECT_FALSE(Settings::Has("StickUnlocked"));
    EXPECT_EQ(ActionShown(), "BtnBuy");
    // No advert is ready on this machine: the offer says so and its video button takes no press.
    ASSERT_TRUE(At("VideoOffer").ActiveSelf());
    EXPECT_TRUE(At("VideoOffer/Card/NotReady").ActiveSelf());
    EXPECT_FALSE(At("VideoOffer/Card/VideoBtn").GetComponent<engine::ui::Button>()->Enabled());
    Press("VideoOffer/Card/BtnClose");
    EXPECT_FALSE(At("VideoOffer").ActiveSelf());
    EXPECT_EQ(GlobalHelper::GetCoins(), 38);
}

TEST_F(StickScene, TheRandomEntryIsChosenAsMinusOne) {
    Open();
    ShowStick(-1);
    Press("BtnSelect");
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
    EXPECT_EQ(Settings::GetInt("StickId", -5), -1);
}

TEST_F(StickScene, ASwipeShowsTheNextStickAndASlowDragThenBuyChargesForTheStickShown) {
    Open(200);
    // The headless screen is 540 x 960 pixels for the 1080 x 1920 canvas: a page is 150 pixels wide.
    auto rowPoint = [](float x) { return glm::vec2(x, 960.0f - 750.0f); };
    // A quick swipe of one page to the left glides, snaps and reports stick 1.
    engine::ui::SimulatedInput::Press(rowPoint(420));
    Frames(1);
    for (float x = 390; x >= 270; x -= 30) {
        engine::ui::SimulatedInput::MoveTo(rowPoint(x));
        Frames(1);
    }
    engine::ui::SimulatedInput::Release(rowPoint(270));
    Frames(40);
    EXPECT_EQ(Screen().CurrentStickId(), 1);
    EXPECT_EQ(ActionShown(), "BtnBuy");
    EXPECT_EQ(Price(), "39");

    // A slow drag (under a pixel a frame) moves the row two pages on with no glide and no report.
    engine::ui::SimulatedInput::Press(rowPoint(400));
    Frames(1);
    for (int i = 1; i <= 320; ++i) {
        engine::ui::SimulatedInput::MoveTo(rowPoint(400.0f - static_cast<float>(i)));
        Frames(1);
    }
    EXPECT_GE(Pager().currentCell + Pager().itemOffset, 2);  // the row has moved on
    EXPECT_EQ(Screen().CurrentStickId(), 1);                 // but stick 1 is still the one shown
    Press("BtnBuy");
    EXPECT_EQ(GlobalHelper::GetCoins(), 200 - 39);
    EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,1,");
    engine::ui::SimulatedInput::Release(rowPoint(80));
    Frames(2);
}

TEST_F(StickScene, TheOwnedListIsReadStrictlyAndRewrittenOnTheNextSave) {
    Settings::SetString("StickUnlocked", ",0,x,3,3,99,");
    Open(100);
    EXPECT_EQ(Screen().UnlockedSticks(), ",0,3,");
    EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,x,3,3,99,");  // nothing written just for looking
    ShowStick(1);
    Press("BtnBuy");
    EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,3,1,");
}

}  // namespace
