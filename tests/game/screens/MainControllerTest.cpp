/*
 * Drives MainController through ShowPanel and checks which panels are on, what their labels,
 * buttons and tweens show, and what is counted or paid on the way. A test usually puts its
 * starting values into Settings, calls Boot, asks for a panel kind, lets time pass with Seconds or
 * Frames and then reads the controller back. The field lastPanelKind links the calls: a result
 * shown while it already holds the result kind is a repeat and pays nothing, so tests that need a
 * fresh result set it to kNoKind first. Coins, play counts and the theme index are class-wide,
 * which is why tests that boot once per case end each case with Restart and ResetClassWideState.
 */
#include <tuple>

#include "engine/platform/PlatformProfile.h"
#include "engine/tween/TweenRegistry.h"
#include "game/play/RoundFixture.h"
#include "game/screens/ButtonIds.h"
#include "game/uikit/ImageEffectMath.h"
#include "game/uikit/ImageRectMove.h"

using engine::Settings;
using engine::platform::Platform;
using engine::platform::PlatformProfile;

namespace {

// Interstitials always at hand; counts the ones shown.
class InterstitialAdverts final : public engine::platform::AdvertService {
public:
    int shown = 0;
    // The listener is dropped, so no advert event ever comes back from this service; a test sees
    // only the calls made to it.
    void SetListener(engine::platform::AdListener, engine::platform::AdEventHandler) override {}
    void Start(const std::string&, int) override {}
    void ShowBanner(const engine::platform::BannerOptions&) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void FetchInterstitial() override {}
    // An advert is ready at every request, so the number shown depends on the game's own decision
    // and not on loading.
    bool IsInterstitialAvailable() override { return true; }
    void ShowInterstitial() override { ++shown; }
    void FetchRewardedVideo() override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo() override {}
};

class Panels : public RoundTest {
protected:
    // Counts the direct children of the round layer by name. A child already marked destroyed is
    // left out, so a pop-up that has ended does not count while it is still listed.
    int PopupCount() {
        int n = 0;
        for (auto* child : PanelObject(MainController::kRoundLayerPanel).Children())
            if (child->Name() == "CoinPopup" && !child->IsDestroyed()) ++n;
        return n;
    }
    // The offer's images lie one level below their buttons, so these helpers go up to the parent
    // first. Nothing is checked on the way: the image needs a parent that carries the component
    // asked for.
    BtnManager& Numbers(engine::ui::Image* inside) {
        return *inside->gameObject().Parent()->GetComponent<BtnManager>();
    }
    // Finds the sibling named "Image", which holds the button's icon; the image passed in is a
    // different child of the same button.
    engine::ui::Image& Icon(engine::ui::Image* inside) {
        return *inside->gameObject().Parent()->FindChild("Image")->GetComponent<engine::ui::Image>();
    }
    engine::ui::Button& ButtonOf(engine::ui::Image* inside) {
        return *inside->gameObject().Parent()->GetComponent<engine::ui::Button>();
    }
};

TEST_F(Panels, StartUpOpensTheHomeMenu) {
    Settings::SetInt("COINS", 7);
    Boot();
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    EXPECT_FALSE(PanelOn(MainController::kRoundLayerPanel));
    // Starts at 2 because indices 0 and 1 are the round layer and the home menu, both checked
    // above.
    for (int i = 2; i < MainController::kPanelCount; ++i) EXPECT_FALSE(PanelOn(i)) << i;
    // The coin label pads to two digits, so 7 coins read "07".
    EXPECT_EQ(Mc().coinsLabel->text, "07");
    EXPECT_EQ(Mc().lastPanelKind, MainController::kHomeKind);
    EXPECT_EQ(Mc().startReady, 1);
}

TEST_F(Panels, TheSceneScriptOpensTheHomeMenuWhenItStarts) {
    Boot();
    // Moves away from the home menu first; otherwise the menu opened at start-up would still be on
    // and the second script would prove nothing.
    Mc().ShowPanel(MainController::kResultKind);
    Frames(1);
    ASSERT_FALSE(PanelOn(MainController::kHomePanel));
    engine::CreateObject("SecondScript").AddComponent<MainSceneController>();
    Frames(1);
    EXPECT_TRUE(PanelOn(MainController::kHomePanel));
    EXPECT_EQ(Mc().lastPanelKind, MainController::kHomeKind);
}

TEST_F(Panels, TheInstanceIsTheRoundsPanelsAndTakesThemOverAgainAfterAReset) {
    Boot();
    EXPECT_EQ(&Qarv::RoundPanels::Current(), &Mc());
    EXPECT_EQ(Qarv::RoundPanels::Current().Round(), &static_cast<Qarv::RoundState&>(Mc()));
    MainController* live = MainController::Instance.Get();
    // Both class-wide references are cleared while the controller itself lives on. One frame later
    // it must have entered itself in both again, as the same object.
    MainController::ResetStatics();
    Qarv::RoundPanels::Set(nullptr);
    Frames(1);
    EXPECT_EQ(MainController::Instance.Get(), live);
    EXPECT_EQ(&Qarv::RoundPanels::Current(), live);
    // A later load of the scene brings new panels; the old ones are gone with their scene.
    E().LoadSceneNow(PlayerController::kSceneName);
    Frames(1);
    ASSERT_TRUE(MainController::Instance);
    EXPECT_EQ(&Qarv::RoundPanels::Current(), MainController::Instance.Get());
}

// The payout is the play time divided by ten, rounded down, and the remainder stays for the next
// result: 25.0 s pays 2 coins and keeps 5.0 s, while 9.9 s pays nothing and keeps everything.
TEST_F(Panels, AResultPaysOneCoinPerTenWholeSecondsOfPlay) {
    struct Case {
        float playTime;
        int coins;
        float kept;
    };
    Boot();
    for (auto c : {Case{9.9f, 0, 9.9f}, {25.0f, 2, 5.0f}, {10.0f, 1, 0.0f}}) {
        Settings::SetInt("COINS", 0);
        // Both the stored balance and the class-wide count are reset. A count left from the case
        // before would add up: the third case would read 3 coins instead of 1.
        GlobalHelper::coins = -1;
        MainController::playTime = c.playTime;
        // Without this the second and third cases would be repeats of a result already on show,
        // and nothing would be paid.
        Mc().lastPanelKind = MainController::kNoKind;
        Mc().ShowPanel(MainController::kResultKind);
        Frames(1);
        EXPECT_EQ(GlobalHelper::GetCoins(), c.coins) << c.playTime;
        EXPECT_NEAR(MainController::playTime, c.kept, 1e-4f) << c.playTime;
        EXPECT_EQ(Mc().coinsLabel->text, c.coins < 10 ? "0" + std::to_string(c.coins) : std::to_string(c.coins));
        // A payout of zero opens no pop-up, so the 9.9 s case expects none.
        EXPECT_EQ(PopupCount(), c.coins > 0 ? 1 : 0) << c.playTime;
        Seconds(2.6f);  // the pop-up goes by itself
        EXPECT_EQ(PopupCount(), 0);
    }
}

TEST_F(Panels, PlayTimeGrowsOnlyWhilePlaying) {
    Boot();
    Pc().StartRound();
    Seconds(3.0f);  // waiting for the first tap
    EXPECT_EQ(MainController::playTime, 0.0f);
    Tap();
    Seconds(3.0f);
    // The expected time has one step of 1/60 s on top of the 3 s, and the tolerance of 0.05 s
    // allows three such steps either way.
    EXPECT_NEAR(MainController::playTime, 3.0f + 1.0f / 60.0f, 0.05f);
    LoseRound();
    float atEnd = MainController::playTime;
    Seconds(1.0f);
    // Compared exactly, so even a single frame counted after the loss would fail.
    EXPECT_EQ(MainController::playTime, atEnd);
}

TEST_F(Panels, ASecondResultInARowCountsNothingTwice) {
    Settings::SetInt("playTimes", 3);
    Boot();
    MainController::playTime = 25.0f;
    Mc().lastPanelKind = MainController::kNoKind;
    Mc().ShowPanel(MainController::kResultKind);
    // lastPanelKind now holds the result kind, so this call leaves the play count at 4 and the
    // coins at 2.
    Mc().ShowPanel(MainController::kResultKind);
    EXPECT_EQ(GlobalHelper::GetPlayTimes(), 4);
    EXPECT_EQ(GlobalHelper::GetCoins(), 2);  // the rest, 5 s, pays nothing yet
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    EXPECT_TRUE(PanelOn(MainController::kRoundLayerPanel));
}

TEST_F(Panels, TheResultTitleSaysWonOrLostAndOnlyAWinShowsTheStars) {
    Boot();
    // lastPanelKind is not cleared between the two passes, so the lost result is a repeat of the
    // won one. The title and the stars must follow roundWon even then.
    for (int won : {1, 0}) {
        Pc().roundWon = won;
        Mc().ShowPanel(MainController::kResultKind);
        EXPECT_EQ(Mc().resultTitle->text, won ? "SUCCESS!" : "GAME OVER");
        glm::vec4 tint = won ? Mc().winColor : Mc().loseColor;
        // Only red, green and blue are compared, because the alpha starts at 0 for the fade.
        EXPECT_EQ(glm::vec3(Mc().resultTitle->color), glm::vec3(tint));
        EXPECT_EQ(Mc().resultTitle->color.a, 0.0f);  // it fades in
        EXPECT_FALSE(Mc().arcadeResultGroup->ActiveSelf());
        EXPECT_EQ(Mc().levelResultGroup->ActiveSelf(), won == 1);  // the stars are a cleared level's alone
    }
    Seconds(2.1f);
    EXPECT_EQ(Mc().resultTitle->color.a, 1.0f);
    EXPECT_EQ(Mc().resultCaption->color.a, 1.0f);
}

TEST_F(Panels, AModeMayHideTheLevelPartOfTheResult) {
    Boot();
    Mode().showLevelResult = false;
    Mc().ShowPanel(MainController::kResultKind);
    EXPECT_FALSE(Mc().levelResultGroup->ActiveSelf());
    // The caption's object is switched off, not just left transparent by its fade.
    EXPECT_FALSE(Mc().resultCaption->gameObject().ActiveSelf());
}

TEST_F(Panels, AnArcadeResultShowsScoresAndTheRecord) {
    struct Case {
        int high, score;
        const char* record;
    };
    // A score of 12 beats the stored 10 and is a new high score. Against a stored 20 it only beats
    // the level best, shown as "000", and a score of 0 beats neither, so the record line stays
    // empty.
    for (auto c : {Case{10, 12, "New high score!"}, {20, 12, "New best!"}, {20, 0, ""}}) {
        // World 2 gives the arcade result and is set before Boot; the high score is stored at the
        // same point.
        Settings::SetInt("World", 2);
        Settings::SetInt("HIGHSCORE", c.high);
        Boot();
        std::vector<std::pair<int, int>> reports;
        Qarv::RoundServices::reportScore = [&](int board, int score) { reports.emplace_back(board, score); };
        Pc().StartRound();
        Tap();
        AddScore(c.score);
        Mc().lastPanelKind = MainController::kNoKind;
        Mc().ShowPanel(MainController::kResultKind);
        EXPECT_TRUE(Mc().arcadeResultGroup->ActiveSelf());
        EXPECT_FALSE(Mc().levelResultGroup->ActiveSelf());
        // The label shows the record as it stood before this round: 10 in the first case, although
        // the 12 just scored is higher.
        EXPECT_EQ(Mc().highScoreLabel->text, ScoreManager::FormatScore(c.high));
        EXPECT_EQ(Mc().levelBestLabel->text, "000");
        EXPECT_EQ(Mc().recordLabel->text, c.record);
        if (c.score > 0)
            EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, c.score}}));
        else
            EXPECT_TRUE(reports.empty());
        Restart();
        ResetClassWideState();
    }
}

// The scores slide in on a new arcade result only; the character button's holder slides on every result.
TEST_F(Panels, ResultsSlideTheirScoresAndTheCharacterButtonIn) {
    struct Case {
        int world;
        bool arcade;
    };
    for (auto [world, arcade] : {Case{2, true}, Case{0, false}}) {
        Settings::SetInt("World", world);
        Boot();
        // Added while the result panel is off, so they wake with it.
        auto& scores = Mc().arcadeResultGroup->AddComponent<Qarv::ImageEffect::ImageRectMove>();
        scores.startSide = Qarv::ImageEffect::ImageEffectMath::kLeft;
        scores.endSide = Qarv::ImageEffect::ImageRectMove::kTakeOwnPosition;
        scores.duration = 0.5f;
        scores.playCount = 0;
        Mc().resultMover = &scores;
        // The character button in a slot of its own on the result panel, as the scene has it.
        engine::SceneObject* holder = &engine::CreateObject("CharactersSlot", Mc().unlockHintButton->Parent());
        holder->AddComponent<engine::ui::RectTransform>();
        // KeepLocal leaves the button's local placement as it was, so it rides along when the slot
        // around it moves.
        Mc().unlockHintButton->SetParent(holder, engine::ParentMode::KeepLocal);
        auto& slide = holder->AddComponent<Qarv::ImageEffect::ImageRectMove>();
        slide.startSide = Qarv::ImageEffect::ImageEffectMath::kRight;
        slide.endSide = Qarv::ImageEffect::ImageRectMove::kTakeOwnPosition;
        slide.duration = 0.5f;
        slide.playCount = 0;
        auto x = [](engine::SceneObject& o) {
            return o.GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x;
        };

        Pc().StartRound();
        Tap();
        Mc().lastPanelKind = MainController::kNoKind;
        Mc().ShowPanel(MainController::kResultKind);
        // Read before any time passes. A start on the left is one reference width below zero; in
        // the level case the arcade group stays off, so its mover never wakes and the position
        // remains 0.
        EXPECT_FLOAT_EQ(x(*Mc().arcadeResultGroup), arcade ? -GlobalGameHelper::referenceWidth : 0.0f) << world;
        EXPECT_FLOAT_EQ(x(*holder), GlobalGameHelper::referenceWidth) << world;
        // Longer than the 0.5 s slide, so both movers have reached their own positions.
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(x(*Mc().arcadeResultGroup), 0.0f);
        EXPECT_FLOAT_EQ(x(*holder), 0.0f);

        // The same result shown again: the scores stay, the character button rides in again.
        Mc().ShowPanel(MainController::kResultKind);
        EXPECT_FLOAT_EQ(x(*Mc().arcadeResultGroup), 0.0f);
        EXPECT_FLOAT_EQ(x(*holder), GlobalGameHelper::referenceWidth);
        Restart();
        ResetClassWideState();
    }
}

TEST_F(Panels, TheContinueOfferButtons) {
    struct Case {
        const char* name;
        bool video;
        int coins;
        MainSceneButton firstId;
        const char* firstSprite;
        bool secondEnabled;
        const char* secondSprite;
    };
    // The first button offers the video when there is one and coins otherwise. The second is
    // usable only when a video is there and the coins suffice, since without a video the first
    // button already takes the coins.
    const Case cases[] = {
        {"coins and a video", true, 30, MainSceneButton::ContinueByAdvert, MainController::kAdvertOfferSprite, true,
         MainController::kCoinOfferSprite},
        {"no video", false, 30, MainSceneButton::ContinueByCoins, MainController::kCoinOfferSprite, false,
         MainController::kAdvertOfferSprite},
        {"a video, coins short", true, 5, MainSceneButton::ContinueByAdvert, MainController::kAdvertOfferSprite, false,
         MainController::kCoinOfferSprite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::SetInt("COINS", c.coins);
        Settings::SetString("StickUnlocked", ",0,1,");
        // In this table the Editor profile stands for a rewarded video being available and Desktop
        // for none. It is chosen before Boot.
        PlatformProfile::Set(c.video ? Platform::Editor : Platform::Desktop);
        Boot();
        Mc().ShowPanel(MainController::kContinueOfferKind);
        auto* ring = Mc().offerRing.Get();
        auto* second = Mc().offerSecondImage.Get();
        EXPECT_EQ(Numbers(ring).buttonId, AsInt(c.firstId));
        EXPECT_EQ(Icon(ring).sprite, c.firstSprite);
        // The number stays ContinueByCoins in every case, even when the button wears the advert
        // sprite; in that case the button is disabled.
        EXPECT_EQ(Numbers(second).buttonId, AsInt(MainSceneButton::ContinueByCoins));
        EXPECT_EQ(ButtonOf(second).Enabled(), c.secondEnabled);
        EXPECT_EQ(second->sprite, c.secondSprite);
        EXPECT_EQ(second->gameObject().Parent()->GetComponent<engine::ui::Image>()->color,
                  c.secondEnabled ? Mc().offerEnabledColor : Mc().offerDisabledColor);
        EXPECT_EQ(Mc().offerTintImage->color,
                  c.secondEnabled ? Mc().offerTintEnabledColor : Mc().offerTintDisabledColor);
        EXPECT_EQ(ring->fillAmount, 1.0f);
        EXPECT_TRUE(PanelOn(MainController::kContinueOfferPanel));
        EXPECT_TRUE(PanelOn(MainController::kHudPanel));
        Restart();
        ResetClassWideState();
    }
}

TEST_F(Panels, TheOfferEndsAfterFiveSecondsWithTheResult) {
    Boot();
    Mc().ShowPanel(MainController::kContinueOfferKind);
    Seconds(2.5f);
    // The ring empties evenly over the five seconds: after 2.5 s it is at 1 - 2.5 / 5 = 0.5. The
    // next 2.6 s bring the total to 5.1 s, just past the end.
    EXPECT_NEAR(Mc().offerRing->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kContinueOfferKind);
    Seconds(2.6f);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
    EXPECT_FALSE(PanelOn(MainController::kContinueOfferPanel));
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
}

TEST_F(Panels, AnOfferButtonThatStopsTheCountdownKeepsTheResultAway) {
    Boot();
    Mc().ShowPanel(MainController::kContinueOfferKind);
    Seconds(1.0f);
    // What the continue buttons do first.
    Mc().offerRing->StopAllRoutines();
    // Routines on both images are stopped, and with them goes the switch to the result. The 6 s
    // that follow are longer than the whole offer.
    Mc().offerSecondImage->StopAllRoutines();
    Seconds(6.0f);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kContinueOfferKind);
    EXPECT_FALSE(PanelOn(MainController::kResultPanel));
    Mc().lastPanelKind = MainController::kResultKind;
    // EndContinueOffer looks at lastPanelKind. With the result kind set by hand it must do
    // nothing, so the result panel stays off.
    Mc().EndContinueOffer();  // only while the offer is up
    EXPECT_FALSE(PanelOn(MainController::kResultPanel));
}

TEST_F(Panels, TheLobbyOpensAfterTheRulesWereReadOnce) {
    Boot();
    // The first request opens the rules in place of the lobby and stores that they were read; only
    // the second request, after HideHelp, reaches the lobby and the race service.
    Mc().ShowPanel(MainController::kLobbyKind);
    EXPECT_EQ(Settings::GetInt("HelpP2PRuleReaded", 0), 1);
    EXPECT_TRUE(Mc().helpRoot->ActiveSelf());
    EXPECT_TRUE(Mc().helpPages[0]->ActiveSelf());
    EXPECT_FALSE(Mc().helpPages[1]->ActiveSelf());
    EXPECT_EQ(Mc().helpPages[0]->FindChild("Text")->GetComponent<engine::ui::TextLabel>()->text,
              "Lead by 4 points; 4 wins.");
    EXPECT_FALSE(PanelOn(MainController::kLobbyPanel));
    EXPECT_EQ(race.lobbies, 0);
    Mc().HideHelp();
    Mc().ShowPanel(MainController::kLobbyKind);
    EXPECT_TRUE(PanelOn(MainController::kLobbyPanel));
    EXPECT_EQ(race.lobbies, 1);
    Mc().ShowPanel(MainController::kNameEntryKind);
    EXPECT_TRUE(PanelOn(MainController::kNameEntryPanel));
    EXPECT_FALSE(PanelOn(MainController::kLobbyPanel));
    EXPECT_EQ(race.nameLoads, 1);
}

TEST_F(Panels, HelpPagesOutsideTheListAreIgnored) {
    Boot();
    Mc().HideHelp();
    // The pages have indices 0 and 1, so 2 and -1 are the nearest values outside the list on
    // either side. Help was closed first, so a wrongly accepted page would show in helpRoot.
    Mc().ShowHelpPage(2);
    Mc().ShowHelpPage(-1);
    EXPECT_FALSE(Mc().helpRoot->ActiveSelf());
    Mc().ShowHelpPage(1);
    EXPECT_TRUE(Mc().helpPages[1]->ActiveSelf());
    EXPECT_FALSE(Mc().helpPages[0]->ActiveSelf());
}

TEST_F(Panels, OverlaysOpenOverWhatTheyCoverAndRememberIt) {
    Boot();
    Mc().ShowPanel(MainController::kResultKind);
    for (int kind : {MainController::kOverlayKind, MainController::kLanguageKind}) {
        Mc().ShowPanel(kind);
        int index =
            kind == MainController::kOverlayKind ? MainController::kOverlayPanel : MainController::kLanguagePanel;
        EXPECT_TRUE(PanelOn(index));
        EXPECT_TRUE(PanelOn(MainController::kResultPanel));
        // An overlay does not write its own kind here, so the controller still knows which panel
        // lies beneath it.
        EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
        // The panel opens at scale zero and grows to full size, which must be finished within 0.6
        // s.
        EXPECT_EQ(PanelObject(index).transform().LocalScale(), glm::vec3(0.0f));
        Seconds(0.6f);
        EXPECT_EQ(PanelObject(index).transform().LocalScale(), glm::vec3(1.0f));
    }
    EXPECT_FALSE(PanelOn(MainController::kOverlayPanel));  // the language list replaced it
}

TEST_F(Panels, OtherKindsLeaveOnlyTheRoundLayer) {
    Boot();
    for (int kind : {3, 4, 7, -1, 11, 99}) {
        Mc().ShowPanel(kind);
        EXPECT_TRUE(PanelOn(MainController::kRoundLayerPanel)) << kind;
        // Index 0 is the round layer, the one panel these kinds leave on, so the check starts at
        // 1.
        for (int i = 1; i < MainController::kPanelCount; ++i) EXPECT_FALSE(PanelOn(i)) << kind << " panel " << i;
    }
    EXPECT_EQ(Mc().lastPanelKind, 99);  // kind 7 is not remembered, the others are
}

TEST_F(Panels, LayoutsAndIndicesOutsideTheList) {
    Boot();
    Mc().ApplyPanelLayout(MainController::kResultKind);
    for (int i : {0, 4, 2}) EXPECT_TRUE(PanelOn(i)) << i;
    Mc().ApplyPanelLayout(MainController::kHomeKind);
    EXPECT_FALSE(PanelOn(0));
    EXPECT_TRUE(PanelOn(1));
    engine::log::ScopedLogCapture log;
    Mc().ApplyPanelLayout(3);
    Mc().SetPanelState(12);
    Mc().HidePanels(-1);
    // Three calls but two messages: 12 and -1 are indices outside the list, while 3 is a kind
    // without a layout here and passes without this message.
    EXPECT_EQ(log.Count("is not in the panel list"), 2);
}

TEST_F(Panels, TheThemeColour) {
    Boot();
    auto& backdrop = *Pc().backgroundImage;
    GlobalGameHelper::themeIndex = 1;
    // -2 keeps the current index and applies its colour, at once because the duration is 0.
    Mc().TweenThemeColor(-2, 0.0f);
    EXPECT_EQ(GlobalGameHelper::themeIndex, 1);
    EXPECT_EQ(backdrop.color, themeColors[1]);
    for (int i = 0; i < 20; ++i) {
        int before = GlobalGameHelper::themeIndex;
        // -1 and an index past the end, here 7, are treated alike: each must move to a different
        // theme, and the new index must stay within the three colours.
        Mc().TweenThemeColor(i % 2 == 0 ? -1 : 7, 3.0f);
        EXPECT_NE(GlobalGameHelper::themeIndex, before);
        EXPECT_GE(GlobalGameHelper::themeIndex, 0);
        EXPECT_LT(GlobalGameHelper::themeIndex, 3);
    }
    // No time has passed since the tweens started in the loop, which also last 3 s. This last one
    // has to win over them for the backdrop to end on colour 0.
    Mc().TweenThemeColor(0, 3.0f);
    Seconds(3.1f);
    EXPECT_EQ(backdrop.color, themeColors[0]);
}

TEST_F(Panels, NoThemeColoursNoThemeChange) {
    themeColors.clear();
    Boot();
    auto& backdrop = *Pc().backgroundImage;
    // A colour of no theme, so any write to the backdrop would be noticed.
    backdrop.color = {0.1f, 0.2f, 0.3f, 1.0f};
    Mc().TweenThemeColor(-1, 0.0f);
    Mc().TweenThemeColor(-2, 0.0f);
    EXPECT_EQ(backdrop.color, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(GlobalGameHelper::themeIndex, 0);
}

TEST_F(Panels, TheLevelHelpIsOfferedOnce) {
    struct Case {
        int used, plays, coins, worldMax, answer;
    };
    Boot();
    // Help already used answers 1 whatever the other values are. Otherwise 10 plays and 100 coins
    // give 0, the offer; one play or one coin less, or a worldMax of 10001, gives -1.
    for (auto c :
         {Case{1, 0, 0, 0, 1}, {0, 10, 100, 0, 0}, {0, 9, 100, 0, -1}, {0, 10, 99, 0, -1}, {0, 10, 100, 10001, -1}}) {
        Settings::SetInt("HelpLevelUsed", c.used);
        GlobalHelper::playTimes = c.plays;
        GlobalHelper::coins = c.coins;
        PlayerController::worldMax = c.worldMax;
        EXPECT_EQ(Mc().UseLevelHelpOnce(), c.answer) << c.used << " " << c.plays << " " << c.coins << " " << c.worldMax;
    }
}

TEST_F(Panels, TheResultButtonsHopWhenTheyHaveSomethingToOffer) {
    Boot();
    // Enough for both hops: the help offer needs 10 plays and 100 coins, and 100 coins cover the
    // character price of 50.
    GlobalHelper::playTimes = 20;
    GlobalHelper::coins = 100;
    PlayerController::nextStickPrice = 50;
    Mc().ShowPanel(MainController::kResultKind);
    EXPECT_TRUE(engine::tween::IsTweening(*Mc().helpButton));
    EXPECT_TRUE(engine::tween::IsTweening(*Mc().unlockHintButton));
    // One hop a second in place, for ever: the help button 50 high, the character button 30; only y moves.
    struct Moment {
        float seconds;  // since the panel opened
        float lift;     // share of the hop's height
    };
    float at = 0.0f;
    // The hop follows 4t(1 - t) within each second. At 1.25 s, t is 0.25 and the share is 0.75, so
    // the help button is 37.5 up and the character button 22.5.
    for (auto m : {Moment{0.5f, 1.0f}, {1.0f, 0.0f}, {1.25f, 0.75f}, {1.5f, 1.0f}, {3.5f, 1.0f}}) {
        // Seconds takes a span, not a point in time, so only the difference to the last moment is
        // run; the moments must be in rising order.
        Seconds(m.seconds - at);
        at = m.seconds;
        for (auto [button, home, height] : {std::tuple{Mc().helpButton.Get(), Mc().helpButtonHome, 50.0f},
                                            {Mc().unlockHintButton.Get(), Mc().unlockHintButtonHome, 30.0f}}) {
            glm::vec3 p = button->transform().LocalPosition();
            EXPECT_NEAR(p.y - home.y, m.lift * height, 1.5f) << button->Name() << " at " << m.seconds << " s";
            EXPECT_FLOAT_EQ(p.x, home.x) << button->Name();
            EXPECT_FLOAT_EQ(p.z, home.z) << button->Name();
        }
    }
    PlayerController::nextStickPrice = 10000;
    Settings::SetInt("HelpLevelUsed", 1);
    Mc().ShowPanel(MainController::kResultKind);
    EXPECT_FALSE(engine::tween::IsTweening(*Mc().helpButton));
    EXPECT_FALSE(engine::tween::IsTweening(*Mc().unlockHintButton));
    // The last moment checked, 3.5 s, was the top of a hop. Ending the hop must therefore also put
    // the button back, or it would hang 50 too high.
    EXPECT_EQ(Mc().helpButton->transform().LocalPosition(), Mc().helpButtonHome);
}

TEST_F(Panels, ThePlayButtonIsRearmedAQuarterSecondAfterTheResult) {
    Boot();
    Pc().StartRound();
    Tap();
    LoseRound();
    // For both readings to hold, the result has to open between about 1.3 s and 1.55 s after
    // LoseRound returns: already up now, but less than a quarter second ago.
    Seconds(1.55f);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
    EXPECT_EQ(Mc().startReady, 0);
    Seconds(0.3f);
    EXPECT_EQ(Mc().startReady, 1);
}

TEST_F(Panels, InterstitialsFollowThePlayCount) {
    InterstitialAdverts ads;
    engine::platform::SetAdverts(&ads);
    Settings::SetInt("playTimes", 5);
    Boot();
    GlobalHelper::adNetworkAnswers = 1;
    auto result = [&] {
        Mc().lastPanelKind = MainController::kNoKind;
        Mc().ShowPanel(MainController::kResultKind);
    };
    // The first counted play of the run phases the cycle by the play count (6 % 4, then + 1 = 3): below the period
    // of 4, so nothing shows; the next result reaches it.
    result();
    EXPECT_EQ(ads.shown, 0);
    // The cycle goes from 3 to 4, which meets the period: one advert is shown and the cycle starts
    // again at 0.
    result();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(GlobalHelper::interstitialCycle, 0);
    GlobalHelper::interstitialCycle = -1;
    // This is the eighth play, which by the rule above would phase the cycle to 8 % 4 + 1 = 1,
    // below the period. The advert that still appears is due to this flag.
    Mc().earlyInterstitial = true;
    Mc().lastPanelKind = MainController::kNoKind;
    Mc().ShowPanel(MainController::kResultKind);
    EXPECT_EQ(ads.shown, 2);
    // The service is a local of this test, so it is taken out of the engine before it goes out of
    // scope.
    engine::platform::SetAdverts(nullptr);
}

TEST_F(Panels, CoinsSpentShowNoPopUp) {
    Settings::SetInt("COINS", 50);
    Boot();
    // A negative amount takes the same path as a payout: 50 - 20 leaves 30 and the label follows
    // at once, but the pop-up is for gains.
    Mc().AddCoins(-20);
    EXPECT_EQ(GlobalHelper::GetCoins(), 30);
    EXPECT_EQ(Mc().coinsLabel->text, "30");
    EXPECT_EQ(PopupCount(), 0);
}

}  // namespace
