// What a rewarded video pays in the game's own main scene, by scene, kind and result, through the reward table the
// global helper's object carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MainSceneFixture.h"
#include "game/screens/AdRewardTable.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/GiftPanel.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/StickChoice.h"

namespace {

using V = std::vector<std::string>;

// The choice screens as far as a video's reward reaches them.
struct RecordingStickChoice final : StickChoice {
    V calls;
    float PagerSpeed() const override { return 0.0f; }
    int CurrentStickId() const override { return 0; }
    void ShowVideoButton(int) override {}
    void HideVideoButton() override { calls.push_back("hide video offer"); }
    // Adds to the real balance as well as recording the call, so a test can check both the order
    // of calls and the resulting total.
    void ChangeCoins(int n) override {
        GlobalHelper::AddCoins(n);
        calls.push_back("coins " + std::to_string(n));
    }
    std::string UnlockedSticks() const override { return ",0,"; }
    void SetUnlockedSticks(const std::string&) override {}
    void ShowStickActionButton(int, bool) override {}
};

struct RecordingLevelChoice final : LevelChoice {
    V calls;
    void SlideToPanel(int) override {}
    bool LevelPagerMoving() const override { return false; }
    void HideVideoButton() override { calls.push_back("hide video offer"); }
    void ChangeCoins(int n) override {
        GlobalHelper::AddCoins(n);
        calls.push_back("coins " + std::to_string(n));
    }
};

struct RecordingGifts final : GiftPanel {
    V calls;
    void AddCoinsAndRefresh(int coins) override { calls.push_back("gift coins " + std::to_string(coins)); }
};

// Boots the main scene with 50 coins and 2 hints and keeps the reward table that the boot
// installed, so tests can call Pay directly without playing a video.
class AdRewardTableRun : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::Settings::SetInt("COINS", 50);
        engine::Settings::SetInt("HintTotal", 2);
        Boot();
        // The cast checks the type of the installed rewards object as well as fetching it. It
        // yields null for any other type, which the assert catches before a test uses the pointer.
        table = dynamic_cast<AdRewardTable*>(&AdRewards::Current());
        ASSERT_NE(table, nullptr) << "the helper's object installs the table";
        ASSERT_TRUE(ButtonServices::showRewardedVideo) << "and the buttons' way to a video";
    }
    int Coins() { return GlobalHelper::GetCoins(); }
    int Hints() { return engine::Settings::GetInt("HintTotal", 0); }
    AdRewardTable* table = nullptr;
};

TEST_F(AdRewardTableRun, TheMainScenePaysCoinsHintsAndGiftCoinsForCompleteVideosOnly) {
    RecordingGifts gifts;
    struct Case {
        int kind, result;
        bool giftPanel;
        int coins, hints;
        V gifted;
    };
    // A row holds kind, result, whether a gift panel is set, then the expected coins, hints and
    // panel calls. Starting from 50 coins and 2 hints, kind 1 with result 1 gives 70 coins and
    // kind 2 gives 3 hints. Kind 3 sends 20 to the gift panel and pays nothing when there is none.
    // Kind 7 and result 0 change nothing.
    for (const auto& c : {Case{1, 1, false, 70, 2, {}}, Case{1, 0, false, 50, 2, {}}, Case{2, 1, false, 50, 3, {}},
                          Case{2, 0, false, 50, 2, {}}, Case{3, 1, true, 50, 2, {"gift coins 20"}},
                          Case{3, 1, false, 50, 2, {}}, Case{3, 0, true, 50, 2, {}}, Case{7, 1, false, 50, 2, {}}}) {
        engine::Settings::SetInt("COINS", 50);
        // The static total is reset along with the stored one, since an earlier row may have
        // raised the balance from 50 to 70.
        GlobalHelper::coins = -1;
        engine::Settings::SetInt("HintTotal", 2);
        gifts.calls.clear();
        GiftPanel::Set(c.giftPanel ? &gifts : nullptr);
        table->Pay("MainScene", c.kind, c.result);
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.result);
        EXPECT_EQ(Coins(), c.coins) << what;
        EXPECT_EQ(Hints(), c.hints) << what;
        EXPECT_EQ(gifts.calls, c.gifted) << what;
    }
    // The recorder is local to this test, so it is unregistered before it goes out of scope.
    GiftPanel::Set(nullptr);
}

TEST_F(AdRewardTableRun, AContinueVideoContinuesTheLostRoundOrBringsTheResultBack) {
    engine::Settings::SetInt("playTimes", 10);
    for (int result : {1, 0}) {
        Pc().StartRound();
        Seconds(0.3f);
        Tap();
        // EndRound runs as a routine over several frames. The assert on the phase below makes sure
        // the reward arrives after the round is lost, not while it is still being played.
        Pc().StartRoutine(Pc().EndRound());
        Seconds(0.2f);
        ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
        // Taken before the payment: a continued round counts as a new one, so the serial must go
        // up by exactly one.
        const int serial = Pc().roundSerial;
        table->Pay("MainScene", 0, result);
        Frames(2);
        if (result == 1) {
            EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
            EXPECT_EQ(Pc().roundSerial, serial + 1);
            EXPECT_EQ(Coins(), 50) << "a continue by video costs nothing";
        } else {
            EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
            EXPECT_TRUE(PanelOn(MainController::kResultPanel));
        }
    }
}

TEST_F(AdRewardTableRun, TheChoiceScreensPayAnyKindOnceTheVideoIsComplete) {
    RecordingStickChoice sticks;
    RecordingLevelChoice levels;
    StickChoice::Set(&sticks);
    LevelChoice::Set(&levels);
    // Result 1 pays 20 for each of the three kinds on both choice screens, which makes six
    // payments: 50 + 6 * 20 = 170. Result 0 pays nothing, and neither do the store and intro
    // scenes.
    for (int kind : {0, 1, 3}) {
        table->Pay("StickScene", kind, 1);
        table->Pay("LevelScene", kind, 1);
        table->Pay("StickScene", kind, 0);
        table->Pay("LevelScene", kind, 0);
        table->Pay("StoreScene", kind, 1);
        table->Pay("IntroScene", kind, 1);
    }
    V paid{"hide video offer", "coins 20"};
    // The comparison covers order too: the offer is hidden before the coins are added, three times
    // over.
    EXPECT_EQ(sticks.calls, (V{paid[0], paid[1], paid[0], paid[1], paid[0], paid[1]}));
    EXPECT_EQ(levels.calls, sticks.calls);
    EXPECT_EQ(Coins(), 50 + 6 * 20);
    StickChoice::Set(nullptr);
    LevelChoice::Set(nullptr);
}

}  // namespace
