/*
 * Drives the game's manager components through the real engine loop and checks what they leave
 * behind: who holds each static Instance, what start-up reads before the adverts begin, how coins
 * and plays are counted, and when input counts as over the UI. Tests that need start-up write
 * Settings first, add the component, set its fields and then run a frame, because start-up works
 * from the values in place by that frame. Coins, plays and flags are static, so the tests that
 * loop over start-up cases reset engine and game state before each one. Advert calls land in a
 * recorder as a list of strings, so their order is checked as well as their content.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "RecordingAdverts.h"
#include "StateFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"

using engine::Settings;
using V = std::vector<std::string>;

namespace {

class GlobalHelperState : public StateTest {
protected:
    // A GlobalHelper as a scene would hold it, woken and started.
    GlobalHelper& StartHelper(void (*configure)(GlobalHelper&) = nullptr) {
        auto& object = engine::CreateObject("GlobalHelper");
        auto& helper = object.AddComponent<GlobalHelper>();
        if (configure) configure(helper);
        // AddComponent alone does not finish the helper's start-up: one frame is needed for that,
        // and a configure callback gets its chance to set fields before it.
        Frames(1);
        return helper;
    }
    // Records nothing until a test passes it to SetAdverts, which has to happen before StartHelper
    // for the start-up calls to land in it.
    RecordingAdverts ads;
};

// Works on any component with a static Instance. Both components are added with no frame between
// them, so the duplicate must be turned away while it is being added, and its whole object goes,
// not just the component.
template <class T>
void ExpectKeepsTheFirstInstance(engine::Engine& engine, engine::Ref<T>& instance) {
    // The scene is registered with an empty builder, so nothing in it could supply an instance;
    // the pointer compared after the load must be the one created here.
    engine.RegisterScene("Next", [](engine::Scene&) {});
    auto& first = engine::CreateObject("first").AddComponent<T>();
    auto& secondObject = engine::CreateObject("second");
    secondObject.AddComponent<T>();
    EXPECT_EQ(instance.Get(), &first);
    EXPECT_TRUE(secondObject.IsDestroyed());
    engine.Step(0.02f);
    // ASSERT_TRUE leaves this helper and not the calling test, so the managers that follow are
    // still checked if one load fails.
    ASSERT_TRUE(engine.LoadSceneNow("Next"));
    EXPECT_EQ(instance.Get(), &first) << "the first instance survives a scene load";
}

TEST_F(GlobalHelperState, EveryManagerKeepsItsFirstInstanceAcrossLoads) {
    ExpectKeepsTheFirstInstance(E(), GlobalHelper::Instance);
    ExpectKeepsTheFirstInstance(E(), GlobalGameHelper::Instance);
    ExpectKeepsTheFirstInstance(E(), TavikGlobalConfig::Instance);
    ExpectKeepsTheFirstInstance(E(), TavikGlobalManager::Instance);
    ExpectKeepsTheFirstInstance(E(), ScoreManager::Instance);
}

TEST_F(GlobalHelperState, ManagersWithAFrameStepTakeAnEmptyInstanceBack) {
    auto& helper = StartHelper();
    auto& game = engine::CreateObject("g").AddComponent<GlobalGameHelper>();
    auto& manager = engine::CreateObject("m").AddComponent<TavikGlobalManager>();
    auto& config = engine::CreateObject("c").AddComponent<TavikGlobalConfig>();
    auto& scores = engine::CreateObject("s").AddComponent<ScoreManager>();
    Frames(1);
    // Reset empties the static references while the components stay alive, which leaves it to
    // their next frame step to notice the gap and fill it.
    GlobalHelper::Instance.Reset();
    GlobalGameHelper::Instance.Reset();
    TavikGlobalManager::Instance.Reset();
    TavikGlobalConfig::Instance.Reset();
    ScoreManager::Instance.Reset();
    // 35 differs from the default of 20, so the two Current() checks tell whether the component or
    // the defaults answered.
    config.videoRewardCoins = 35;
    EXPECT_EQ(TavikGlobalConfig::Current().videoRewardCoins, 20) << "no instance: the defaults";
    Frames(1);
    EXPECT_EQ(GlobalHelper::Instance.Get(), &helper);
    EXPECT_EQ(GlobalGameHelper::Instance.Get(), &game);
    EXPECT_EQ(TavikGlobalConfig::Instance.Get(), &config);
    EXPECT_EQ(TavikGlobalConfig::Current().videoRewardCoins, 35) << "the instance's values again";
    EXPECT_EQ(ScoreManager::Instance.Get(), &scores);
    EXPECT_FALSE(TavikGlobalManager::Instance) << "it registers only when it wakes";
    (void)manager;

    // A manager whose object is going does not take the instance back.
    TavikGlobalConfig::Instance.Reset();
    ScoreManager::Instance.Reset();
    // The references are empty before Destroy, so anything found in them after the frame would
    // have to come from a component on a dying object.
    E().Destroy(&config.gameObject());
    E().Destroy(&scores.gameObject());
    Frames(1);
    EXPECT_FALSE(TavikGlobalConfig::Instance);
    EXPECT_FALSE(ScoreManager::Instance);
}

TEST_F(GlobalHelperState, StartUpRunsItsStepsInOrder) {
    engine::platform::SetAdverts(&ads);
    Settings::SetInt("COINS", 42);
    Settings::SetInt("playTimes", 7);
    Settings::SetInt("adDisabled", -3);  // not above 0: the adverts run, and the value shows it was read
    // Preset to 3 so that the -1 expected below proves that start-up set it.
    GlobalHelper::interstitialCycle = 3;
    // The advertising service starts last: by then the path is full, the file is there and the flag and the
    // counters are read.
    struct Seen {
        std::string path;
        std::string file;
        int adDisabled, coins, playTimes, interstitialCycle;
        // The defaulted comparison lets one EXPECT_EQ check all six fields.
        bool operator==(const Seen&) const = default;
    };
    // Stays empty if the service is not started, so the ASSERT_TRUE below separates "no start"
    // from "started with wrong values".
    std::optional<Seen> atAdvertStart;
    // The snapshot is taken inside the start call. Checks made after StartHelper could not tell
    // whether a value was ready before the adverts began or was filled in later.
    ads.onStart = [&] {
        atAdvertStart = Seen{GlobalHelper::levelFilePath, LevelFileBytes(),        GlobalHelper::adDisabled,
                             GlobalHelper::coins,         GlobalHelper::playTimes, GlobalHelper::interstitialCycle};
    };
    auto& helper = StartHelper();
    ASSERT_TRUE(atAdvertStart);
    EXPECT_EQ(*atAdvertStart, (Seen{LevelFile().string(), "", -3, 42, 7, -1}));
    EXPECT_EQ(GlobalHelper::levelFilePath, LevelFile().string());
    EXPECT_EQ(LevelFileBytes(), "");
    EXPECT_EQ(GlobalHelper::coins, 42);
    EXPECT_EQ(GlobalHelper::playTimes, 7);
    EXPECT_EQ(GlobalHelper::interstitialCycle, -1);
    // Each listener goes in before the start, fetch or show it belongs to, so an early answer
    // finds it in place. The banner is shown and hidden again within the same start-up, which is
    // why bannerHidden ends up true.
    EXPECT_EQ(ads.calls,
              (V{"listen network", "start " + helper.publisherId + " 1", "listen rewarded", "fetch rewarded",
                 "listen interstitial", "fetch interstitial", "listen banner", "show banner bottom", "hide banner"}));
    EXPECT_TRUE(GlobalHelper::bannerHidden);
}

TEST_F(GlobalHelperState, AdvertStartUpFollowsTheFlags) {
    // With adDisabled at 1 the rewarded adverts still run, but the interstitial and banner set-up
    // gives way to hiding and destroying the banner. Turning adsEnabled off does the same and also
    // drops the rewarded listener, though not its fetch. With the banner and interstitial flags
    // off, both listeners are still attached but nothing is fetched or shown for them.
    struct Case {
        int adDisabled;
        bool ads, banner, interstitial, atBottom;
        V tail;  // the calls after the service start
    };
    for (auto c :
         {Case{1, true, true, true, true, {"listen rewarded", "fetch rewarded", "hide banner", "destroy banner"}},
          Case{0, false, true, true, true, {"fetch rewarded", "hide banner", "destroy banner"}},
          Case{0,
               true,
               false,
               false,
               true,
               {"listen rewarded", "fetch rewarded", "listen interstitial", "listen banner"}},
          Case{0,
               true,
               true,
               true,
               false,
               {"listen rewarded", "fetch rewarded", "listen interstitial", "fetch interstitial", "listen banner",
                "show banner top", "hide banner"}}}) {
        // The recorder belongs to the fixture and outlives these resets, so its list is cleared by
        // hand, and it is installed again before the new helper starts.
        engine::Engine::Reset();
        ResetGameState();
        ads.calls.clear();
        engine::platform::SetAdverts(&ads);
        Settings::SetInt("adDisabled", c.adDisabled);
        auto& object = engine::CreateObject("GlobalHelper");
        auto& helper = object.AddComponent<GlobalHelper>();
        // The flags are set here and not through StartHelper, whose plain function pointer cannot
        // take a lambda that captures c.
        helper.adsEnabled = c.ads;
        helper.bannerEnabled = c.banner;
        helper.interstitialEnabled = c.interstitial;
        helper.bannerAtBottom = c.atBottom;
        Frames(1);
        // These two calls open every case, even the one with adsEnabled off, so the table lists
        // just what follows them.
        V expected{"listen network", "start " + helper.publisherId + " 1"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(ads.calls, expected) << c.adDisabled << c.ads << c.banner << c.interstitial << c.atBottom;
    }
}

TEST_F(GlobalHelperState, ABannerThatLoadsWhileHiddenIsHiddenAgain) {
    engine::platform::SetAdverts(&ads);
    StartHelper();
    ads.Raise(engine::platform::AdListener::Network, "available");
    // Cleared after the network event and before the banner event, so the single hide call found
    // below can be put down to the banner's load.
    ads.calls.clear();
    ads.Raise(engine::platform::AdListener::Banner, "loaded");
    EXPECT_EQ(GlobalHelper::bannerLoaded, 1);
    EXPECT_EQ(GlobalHelper::adNetworkAnswers, 1);
    EXPECT_EQ(ads.calls, (V{"hide banner"}));
    GlobalHelper::ShowBanner();
    EXPECT_FALSE(GlobalHelper::bannerHidden);
    EXPECT_EQ(ads.calls.back(), "show banner bottom");
}

TEST_F(GlobalHelperState, TheMultiplierAppliesOnlyToGainsOfTheAdFreeGame) {
    // From 100 coins, a gain of 10 with multiplier 3 gives 130 when adDisabled is 1 and 110 when
    // it is 0. A loss of 10 is not multiplied and gives 90, and a multiplier of 0 leaves the gain
    // as it is instead of wiping it out.
    struct Case {
        int adDisabled, sceneMultiplier, gain, expected;
    };
    for (auto c : {Case{0, 3, 10, 110}, Case{1, 3, 10, 130}, Case{1, 3, -10, 90}, Case{1, 0, 10, 110},
                   Case{1, 1, 10, 110}, Case{2, 2, 0, 100}}) {
        engine::Engine::Reset();
        ResetGameState();
        Settings::SetInt("adDisabled", c.adDisabled);
        Settings::SetInt("COINS", 100);
        int multiplier = c.sceneMultiplier;
        auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        helper.coinMultiplier = multiplier;
        Frames(1);
        GlobalHelper::AddCoins(c.gain);
        EXPECT_EQ(GlobalHelper::GetCoins(), c.expected)
            << "adDisabled " << c.adDisabled << " multiplier " << c.sceneMultiplier << " gain " << c.gain;
    }
    // Without an instance nothing multiplies.
    engine::Engine::Reset();
    // The game state is not reset this time, so the 100 coins of the last case are still there and
    // a plain gain of 5 makes 105.
    GlobalHelper::AddCoins(5);
    EXPECT_EQ(GlobalHelper::GetCoins(), 105);
}

TEST_F(GlobalHelperState, CoinsAreWrittenThroughAndSavedAtOnce) {
    Settings::SetInt("COINS", 50);
    Settings::Save();
    // No helper has been started, so GetCoins has to fetch the total from the settings by itself.
    EXPECT_EQ(GlobalHelper::GetCoins(), 50);
    GlobalHelper::AddCoins(-20);
    EXPECT_EQ(StoredInt("COINS"), 30);
    GlobalHelper::AddCoins(-45);
    EXPECT_EQ(StoredInt("COINS"), -15) << "spending has no lower bound";
}

TEST_F(GlobalHelperState, AddingNoCoinsWritesNothing) {
    GlobalHelper::AddCoins(0);
    EXPECT_FALSE(Settings::Has("COINS"));
    // -1 is the value before the total has been read, so adding 0 returns without even loading it.
    EXPECT_EQ(GlobalHelper::coins, -1);
}

TEST_F(GlobalHelperState, CoinTotalsSaturateAtTheIntRange) {
    // INT_MAX - 5 plus 10 does not fit an int, and signed overflow is undefined in C++, so the sum
    // has to be limited before it is stored.
    GlobalHelper::coins = INT_MAX - 5;
    GlobalHelper::AddCoins(10);
    EXPECT_EQ(GlobalHelper::GetCoins(), INT_MAX);
    Settings::SetInt("COINS", INT_MIN + 5);
    // Putting -1 back makes the next AddCoins read the total from the settings: INT_MIN + 5, from
    // which 10 cannot be taken within the int range.
    GlobalHelper::coins = -1;
    GlobalHelper::AddCoins(-10);
    EXPECT_EQ(GlobalHelper::GetCoins(), INT_MIN);
    Settings::SetInt("adDisabled", 1);
    auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
    helper.coinMultiplier = 1000;
    Frames(1);
    // Here the product overflows before any sum is made: 214748364 times 1000 is over 200 billion,
    // so the multiplication needs a wider type or its own limit. Starting from 0 keeps the earlier
    // INT_MIN total out of the result.
    GlobalHelper::coins = 0;
    GlobalHelper::AddCoins(INT_MAX / 10);
    EXPECT_EQ(StoredInt("COINS"), INT_MAX);
}

TEST_F(GlobalHelperState, CountPlayPhasesTheInterstitialCycleOnTheFirstCount) {
    Settings::SetInt("playTimes", 6);
    StartHelper();
    // The play count goes from 6 to 7, and the cycle, still -1 from start-up, is set to 7 % 4 + 1
    // = 4. The second count adds 1 to get 5; working out the phase again would give 8 % 4 + 1 = 1.
    GlobalHelper::CountPlay();
    EXPECT_EQ(GlobalHelper::playTimes, 7);
    EXPECT_EQ(GlobalHelper::interstitialCycle, 7 % 4 + 1);
    GlobalHelper::CountPlay();
    EXPECT_EQ(GlobalHelper::interstitialCycle, 5) << "later counts only add";
    EXPECT_EQ(StoredInt("playTimes"), 8);
}

TEST_F(GlobalHelperState, CountPlayWithoutPhaseStillCounts) {
    // The cycle gets a phase when there is an instance, interstitialCycleOn is set and the period
    // is above 0; otherwise plain counting leads to 0. A period of 0 has to be caught before the
    // modulo, which would divide by zero. With period 3 the fifth play gives 5 % 3 + 1 = 3.
    struct Case {
        bool withInstance, cycleOn;
        int period, expectedCycle;
    };
    for (auto c : {Case{false, true, 4, 0}, Case{true, false, 4, 0}, Case{true, true, 0, 0}, Case{true, true, -3, 0},
                   Case{true, true, 3, 5 % 3 + 1}}) {
        engine::Engine::Reset();
        ResetGameState();
        Settings::SetInt("playTimes", 4);
        if (c.withInstance) {
            auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
            helper.interstitialCycleOn = c.cycleOn;
            auto& config = engine::CreateObject("Config").AddComponent<TavikGlobalConfig>();
            config.interstitialPeriod = c.period;
            Frames(1);
        }
        GlobalHelper::CountPlay();
        EXPECT_EQ(GlobalHelper::interstitialCycle, c.expectedCycle)
            << c.withInstance << " " << c.cycleOn << " period " << c.period;
        EXPECT_EQ(GlobalHelper::GetPlayTimes(), 5);
    }
}

TEST_F(GlobalHelperState, ApplePlatformFollowsTheProfile) {
    using engine::platform::Platform;
    for (auto [platform, apple] :
         {std::pair{Platform::Desktop, false}, std::pair{Platform::PhoneA, false}, std::pair{Platform::PhoneB, true},
          std::pair{Platform::DesktopB, true}, std::pair{Platform::Editor, false}}) {
        engine::platform::PlatformProfile::Set(platform);
        EXPECT_EQ(GlobalHelper::IsApplePlatform(), apple) << static_cast<int>(platform);
    }
}

// The game's taps ask this before they act: the mouse over a UI element, or any current touch over one.
TEST_F(GlobalHelperState, APointerOrAnyTouchOverTheUiCounts) {
    using engine::ui::SimulatedInput;
    auto& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {540, 960};  // one unit per pixel
    auto& box = engine::CreateObject("Box", &canvas);
    auto& rect = box.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = {200, 100};
    box.AddComponent<engine::ui::Image>();
    Frames(1);
    // `away` lies clear of the box, so any hit below has to come from `over`.
    const glm::vec2 over = SimulatedInput::CenterOf(rect), away{20, 20};

    SimulatedInput::MoveTo(over);
    Frames(1);
    EXPECT_TRUE(GlobalHelper::IsPointerOverUI()) << "the mouse over the box";
    SimulatedInput::MoveTo(away);
    Frames(1);
    EXPECT_FALSE(GlobalHelper::IsPointerOverUI()) << "the mouse away, no touch";
    // The mouse stays away and the touch over the box comes second, so a check of the mouse or of
    // the first touch alone would miss it.
    SimulatedInput::TouchDown(7, away);
    SimulatedInput::TouchDown(8, over);
    Frames(1);
    EXPECT_TRUE(GlobalHelper::IsPointerOverUI()) << "the second touch is over the box";
    SimulatedInput::TouchUp(8, over);
    Frames(2);  // a touch is still listed, as ended, in the frame it ends
    EXPECT_FALSE(GlobalHelper::IsPointerOverUI()) << "only the touch away is left";
    SimulatedInput::TouchUp(7, away);
    Frames(1);
    // The mouse returns to the point that counted at the start, so the different answer is due to
    // the box being inactive.
    box.SetActive(false);
    SimulatedInput::MoveTo(over);
    Frames(1);
    EXPECT_FALSE(GlobalHelper::IsPointerOverUI()) << "a hidden element is no UI to be over";
}

}  // namespace
