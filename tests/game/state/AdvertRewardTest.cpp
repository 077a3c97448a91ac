// GlobalHelper's rewarded videos and interstitials against a scripted advertising service: what a shown video
// does to the sound, the interstitial cycle, the next fetch and the reward, whatever order the events come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingAdverts.h"
#include "StateFixture.h"
#include "engine/media/AudioSource.h"
#include "game/state/AdRewards.h"
#include "game/state/SoundManager.h"

using engine::platform::AdListener;
using V = std::vector<std::string>;

namespace {

// Plays the advertising service's part by raising its events by name, then checks what
// GlobalHelper did about them. Payments are recorded as text made of scene, kind and result, so
// "MainScene 2 1" is a completed video of kind 2 and a final 0 means incomplete. The service keeps
// a list of its calls, which is cleared before the step under test so that just that step's calls
// are compared. The first fixture starts a complete GlobalHelper with sound, while the second
// leaves the helper to each case, because there the switches themselves are tested.
struct RecordingRewards final : AdRewards {
    V paid;
    void Pay(const std::string& scene, int kind, int result) override {
        paid.push_back(scene + " " + std::to_string(kind) + " " + std::to_string(result));
    }
};

class AdvertRewards : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        E().RegisterScene("MainScene", [](engine::Scene&) {});
        // Payments carry the name of the current scene, so a scene with a known name has to be
        // loaded first.
        ASSERT_TRUE(E().LoadSceneNow("MainScene"));
        engine::platform::SetAdverts(&ads);
        AdRewards::Set(&rewards);
        auto& soundObject = engine::CreateObject("SoundManager");
        // The sound manager works with two sources, one for effects and one for music, and they
        // have to be there when it is added.
        for (int i = 0; i < 2; ++i) soundObject.AddComponent<engine::AudioSource>().playOnAwake = false;
        sound = &soundObject.AddComponent<SoundManager>();
        engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        Frames(1);
        ads.rewardedAvailable = true;
        // The frame above lets the helper start and register its listeners. Whatever it asked of
        // the service meanwhile is dropped here.
        ads.calls.clear();
    }
    void TearDown() override {
        // The service is a member of the fixture, so its address is taken back before it is
        // destroyed.
        engine::platform::SetAdverts(nullptr);
        StateTest::TearDown();
    }
    // Not the opposite of Unmuted: with just one source muted both are false, so a half-done mute
    // or unmute fails either check.
    bool Muted() const { return sound->effectsSource->mute && sound->musicSource->mute; }
    bool Unmuted() const { return !sound->effectsSource->mute && !sound->musicSource->mute; }

    RecordingAdverts ads;
    RecordingRewards rewards;
    SoundManager* sound = nullptr;
};

TEST_F(AdvertRewards, AShownVideoMutesUntilItsResultThenPaysOnceAndFetchesTheNext) {
    struct Case {
        V events;   // raised on the rewarded slot while the video shows
        int cycle;  // the interstitial cycle after it
        V paid;
    };
    // A complete result sets the cycle from 3 to 0, while an incomplete or failed one leaves it at
    // 3. A single payment is expected in each case, however many events arrive.
    for (const auto& c : {
             Case{{"show", "audio_starting", "incentivized_result_complete", "audio_finished", "hide"},
                  0,
                  {"MainScene 2 1"}},
             Case{{"show", "incentivized_result_incomplete", "hide"}, 3, {"MainScene 2 0"}},
             // A failed show pays nothing but still answers, so a continue offer gets its result panel back.
             Case{{"failed"}, 3, {"MainScene 2 0"}},
             // Networks that repeat their result pay once.
             Case{{"incentivized_result_complete", "incentivized_result_complete", "hide"}, 0, {"MainScene 2 1"}},
         }) {
        rewards.paid.clear();
        ads.calls.clear();
        GlobalHelper::interstitialCycle = 3;
        // With nothing scripted to happen inside the show, the test can check the mute first and
        // then raise the events itself.
        ads.onShowRewarded = {};
        ASSERT_TRUE(GlobalHelper::ShowRewardedVideo(2));
        EXPECT_TRUE(Muted());
        for (const auto& event : c.events) ads.Raise(AdListener::Rewarded, event);
        Frames(40);  // past the grace a closed video has
        EXPECT_TRUE(Unmuted()) << c.events.front();
        EXPECT_EQ(GlobalHelper::interstitialCycle, c.cycle) << c.events.front();
        EXPECT_EQ(rewards.paid, c.paid) << c.events.front();
        EXPECT_EQ(ads.calls.front(), "show rewarded");
        // The next video is fetched after everything else, so the fetch has to be the last call
        // the service receives.
        EXPECT_EQ(ads.calls.back(), "fetch rewarded") << c.events.front();
    }
}

TEST_F(AdvertRewards, AVideoClosedWithoutAResultCountsAsIncompleteUnlessTheResultFollowsSoon) {
    ASSERT_TRUE(GlobalHelper::ShowRewardedVideo(0));
    ads.Raise(AdListener::Rewarded, "hide");
    // Two frames lie within the grace period, so the late result still counts and the payment is
    // 1. The long wait that follows would expose a second payment of 0 for the same video.
    Frames(2);
    ads.Raise(AdListener::Rewarded, "incentivized_result_complete");
    Frames(60);
    EXPECT_EQ(rewards.paid, V{"MainScene 0 1"});

    rewards.paid.clear();
    ASSERT_TRUE(GlobalHelper::ShowRewardedVideo(0));
    ads.Raise(AdListener::Rewarded, "hide");
    // The closing alone must not settle it yet, since the result may still be on its way. The
    // incomplete payment comes after the wait.
    EXPECT_TRUE(rewards.paid.empty());
    Frames(60);
    EXPECT_EQ(rewards.paid, V{"MainScene 0 0"});
    EXPECT_TRUE(Unmuted());
}

TEST_F(AdvertRewards, NoVideoNoShowAndAShowThatCannotHappenEndsAtOnceAsIncomplete) {
    ads.rewardedAvailable = false;
    EXPECT_FALSE(GlobalHelper::IsRewardedVideoReady());
    EXPECT_FALSE(GlobalHelper::ShowRewardedVideo(1));
    EXPECT_TRUE(Unmuted());
    EXPECT_TRUE(ads.calls.empty());

    // Ready when asked, gone by the show.
    ads.rewardedAvailable = true;
    ASSERT_TRUE(GlobalHelper::IsRewardedVideoReady());
    struct Vanishing : RecordingAdverts {
        // True for the first question alone: ShowRewardedVideo finds a video when it checks, and
        // none is left when it comes to showing it.
        bool IsRewardedVideoAvailable() override { return asked++ == 0; }
        int asked = 0;
    } vanishing;
    // The helper registered its listeners with the first service. Without this copy, the event
    // raised further down would reach nobody and the last check would prove nothing.
    vanishing.listeners = ads.listeners;
    engine::platform::SetAdverts(&vanishing);
    EXPECT_FALSE(GlobalHelper::ShowRewardedVideo(1));
    EXPECT_TRUE(Unmuted());
    EXPECT_EQ(rewards.paid, V{"MainScene 1 0"}) << "it ends at once as incomplete";
    vanishing.Raise(AdListener::Rewarded, "incentivized_result_complete");
    EXPECT_EQ(rewards.paid, V{"MainScene 1 0"}) << "no video was shown, so none pays";
}

TEST_F(AdvertRewards, ThePlayersOwnSoundOffOutlastsTheAdvert) {
    sound->soundState = SoundManager::kSoundOff;
    // The result arrives while the show call is still running, so the video is already over when
    // the call returns. The mute that remains comes from the player's setting.
    ads.onShowRewarded = {"incentivized_result_complete"};
    ASSERT_TRUE(GlobalHelper::ShowRewardedVideo(1));
    EXPECT_TRUE(Muted());
}

TEST_F(AdvertRewards, TheDevelopmentToolsPayAtOnceAsIfComplete) {
    engine::platform::PlatformProfile::Set(engine::platform::Platform::Editor);
    // Even with no video available the show succeeds here, so in the editor the payment does not
    // depend on the service.
    ads.rewardedAvailable = false;
    GlobalHelper::interstitialCycle = 2;
    ASSERT_TRUE(GlobalHelper::ShowRewardedVideo(1));
    EXPECT_EQ(rewards.paid, V{"MainScene 1 1"});
    EXPECT_EQ(GlobalHelper::interstitialCycle, 0);
    EXPECT_TRUE(Unmuted());
    EXPECT_TRUE(ads.calls.empty()) << "nothing is shown or fetched in the tools";
}

TEST_F(AdvertRewards, InterstitialAudioMutesAndUnmutes) {
    ads.Raise(AdListener::Interstitial, "audio_starting");
    EXPECT_TRUE(Muted());
    // None of these events may bring the sound back, not even the closing of the advert. Just the
    // end of its audio does.
    for (const char* ignored : {"show", "hide", "click", "failed", "available", "fetched_failed"}) {
        ads.Raise(AdListener::Interstitial, ignored);
        EXPECT_TRUE(Muted()) << ignored;
    }
    ads.Raise(AdListener::Interstitial, "audio_finished");
    EXPECT_TRUE(Unmuted());
}

TEST_F(AdvertRewards, TheBannerShowsOnlyOnceLoadedAnsweredAndSwitchedOn) {
    struct Case {
        int loaded, answers;
        bool ads, banner, shown;
    };
    // The first case has all four conditions, and each of the others takes away one, so every
    // condition is shown to be needed.
    for (auto c : {Case{1, 1, true, true, true}, Case{0, 1, true, true, false}, Case{1, 0, true, true, false},
                   Case{1, 1, false, true, false}, Case{1, 1, true, false, false}}) {
        GlobalHelper::bannerLoaded = c.loaded;
        GlobalHelper::adNetworkAnswers = c.answers;
        GlobalHelper::Instance->adsEnabled = c.ads;
        GlobalHelper::Instance->bannerEnabled = c.banner;
        // Set by hand so that a cleared flag can come from ShowBanner alone and not from the case
        // before.
        GlobalHelper::bannerHidden = true;
        ads.calls.clear();
        GlobalHelper::ShowBanner();
        EXPECT_EQ(!GlobalHelper::bannerHidden, c.shown) << c.loaded << c.answers << c.ads << c.banner;
        EXPECT_EQ(ads.calls, c.shown ? V{"show banner bottom"} : V{}) << c.loaded << c.answers << c.ads << c.banner;
        // Hiding: a loaded banner always, else only while adverts could show one.
        ads.calls.clear();
        GlobalHelper::HideBanner();
        // With loaded 0 and the rest on, nothing was shown, yet the hide call is still made. With
        // loaded 1 and answers 0 it is made because of the loaded banner.
        bool hides = c.loaded > 0 || (c.answers > 0 && c.ads && c.banner);
        EXPECT_EQ(ads.calls, hides ? V{"hide banner"} : V{}) << c.loaded << c.answers << c.ads << c.banner;
    }
}

class AdvertStartUp : public StateTest {
protected:
    RecordingAdverts ads;
};

TEST_F(AdvertStartUp, RewardedVideosAreReadyOnlyWhileTheirListenerIsRegistered) {
    struct Case {
        int adDisabled;
        bool adsEnabled, ready;
    };
    // A stored adDisabled of 1 does not stop rewarded videos; just adsEnabled does.
    for (auto c : {Case{0, true, true}, Case{1, true, true}, Case{0, false, false}}) {
        engine::Engine::Reset();
        ResetGameState();
        engine::platform::SetAdverts(&ads);
        ads.rewardedAvailable = true;
        engine::Settings::SetInt("adDisabled", c.adDisabled);
        auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        // Set before the first frame, because the listener is registered when the helper starts.
        helper.adsEnabled = c.adsEnabled;
        Frames(1);
        EXPECT_EQ(GlobalHelper::IsRewardedVideoReady(), c.ready) << c.adDisabled << c.adsEnabled;
    }
    engine::platform::SetAdverts(nullptr);
}

TEST_F(AdvertStartUp, InterstitialsShowOnlyWhenSwitchedOnAnsweredAndAvailable) {
    struct Case {
        bool ads, interstitials, answered, available;
        bool shown;
        int cycleAfter;
    };
    // The cycle tells two kinds of refusal apart. With adverts or interstitials switched off it
    // goes back to 0 as if one had been shown; with no answer or nothing available it keeps its 5,
    // so the advert stays due.
    for (auto c : {Case{true, true, true, true, true, 0}, Case{true, false, true, true, false, 0},
                   Case{false, true, true, true, false, 0}, Case{true, true, false, true, false, 5},
                   Case{true, true, true, false, false, 5}}) {
        engine::Engine::Reset();
        ResetGameState();
        engine::platform::SetAdverts(&ads);
        auto& helper = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        Frames(1);
        // The switches change after the start-up frame, so each case starts the same way and
        // differs only in the call under test.
        helper.adsEnabled = c.ads;
        helper.interstitialEnabled = c.interstitials;
        GlobalHelper::adNetworkAnswers = c.answered ? 1 : 0;
        ads.interstitialAvailable = c.available;
        GlobalHelper::interstitialCycle = 5;
        ads.calls.clear();
        GlobalHelper::ShowInterstitialIfReady();
        V expected = c.shown ? V{"show interstitial", "fetch interstitial"} : V{};
        EXPECT_EQ(ads.calls, expected) << c.ads << c.interstitials << c.answered << c.available;
        EXPECT_EQ(GlobalHelper::interstitialCycle, c.cycleAfter) << c.ads << c.interstitials << c.answered;
    }
    engine::platform::SetAdverts(nullptr);
}

}  // namespace
