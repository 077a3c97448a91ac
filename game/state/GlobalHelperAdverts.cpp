// GlobalHelper's side of the advertising service: the start-up sequence, the banner, interstitials and rewarded
// videos with their rewards.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/PlatformProfile.h"
#include "game/state/AdRewards.h"
#include "game/state/GlobalHelper.h"
#include "game/state/SoundManager.h"

using engine::platform::AdListener;
using engine::platform::Adverts;

namespace {

bool InEditor() { return engine::platform::PlatformProfile::Current() == engine::platform::Platform::Editor; }

// A video that closed without its result gets a moment to report one; then it counts as incomplete.
engine::Routine ClosedVideoRoutine(int shown) {
    co_await engine::RealSeconds{GlobalHelper::kResultGraceSeconds};
    if (GlobalHelper::rewardPending && GlobalHelper::rewardedShown == shown) {
        engine::log::Info("rewarded video closed without a result");
        GlobalHelper::GrantAdReward(0);
    }
}

}  // namespace

void GlobalHelper::StartAdverts() {
    auto& ads = Adverts();
    ads.SetListener(AdListener::Network,
                    [](std::string_view event, std::string_view network) { OnAdNetworkEvent(event, network); });
    ads.Start(publisherId, 1);
    // Rewarded videos are offered even in the ad-free game, so one is fetched whatever the flags say; without
    // their listener none is ever offered.
    if (adsEnabled) {
        ads.SetListener(AdListener::Rewarded,
                        [](std::string_view event, std::string_view network) { OnRewardedAdEvent(event, network); });
        rewardedListening = true;
    }
    ads.FetchRewardedVideo();
    if (adDisabled > 0 || !adsEnabled) {
        ads.HideBanner();
        ads.DestroyBanner();
        return;
    }
    ads.SetListener(AdListener::Interstitial,
                    [](std::string_view event, std::string_view network) { OnInterstitialEvent(event, network); });
    if (interstitialEnabled) ads.FetchInterstitial();
    ads.SetListener(AdListener::Banner,
                    [](std::string_view event, std::string_view network) { OnBannerEvent(event, network); });
    if (bannerEnabled) {
        bannerOptions = engine::platform::BannerOptions{bannerAtBottom ? "bottom" : "top"};
        // The banner loads now but stays hidden until a round start or end asks for it.
        ads.ShowBanner(bannerOptions);
        HideBannerNow();
    }
}

void GlobalHelper::ShowBanner() {
    if (bannerLoaded <= 0 || adNetworkAnswers <= 0 || !Instance) return;
    if (!Instance->adsEnabled || !Instance->bannerEnabled) return;
    bannerHidden = false;
    Adverts().ShowBanner(bannerOptions);
}

void GlobalHelper::HideBanner() {
    if (bannerLoaded > 0) {
        HideBannerNow();
        return;
    }
    if (adDisabled <= 0 && adNetworkAnswers > 0 && Instance && Instance->adsEnabled && Instance->bannerEnabled)
        HideBannerNow();
}

void GlobalHelper::HideBannerNow() {
    bannerHidden = true;
    Adverts().HideBanner();
}

void GlobalHelper::OnAdNetworkEvent(std::string_view, std::string_view) { adNetworkAnswers += 1; }

void GlobalHelper::OnBannerEvent(std::string_view event, std::string_view) {
    if (event == "loaded") {
        bannerLoaded = 1;
        // A banner that finishes loading after it was hidden would otherwise appear on its own.
        if (bannerHidden) HideBannerNow();
    }
}

void GlobalHelper::ShowInterstitialIfReady() {
    if (Instance && (!Instance->interstitialEnabled || !Instance->adsEnabled)) {
        interstitialCycle = 0;
        return;
    }
    auto& ads = Adverts();
    if (adNetworkAnswers <= 0 || !ads.IsInterstitialAvailable()) return;
    ads.ShowInterstitial();
    ads.FetchInterstitial();
    interstitialCycle = 0;
}

void GlobalHelper::OnInterstitialEvent(std::string_view event, std::string_view) {
    if (event == "audio_starting")
        MuteForAdvert(true);
    else if (event == "audio_finished")
        MuteForAdvert(false);
}

void GlobalHelper::OnRewardedAdEvent(std::string_view event, std::string_view) {
    if (event == "incentivized_result_complete") {
        GrantAdReward(1);
    } else if (event == "incentivized_result_incomplete" || (event == "failed" && rewardPending)) {
        // A show that fails pays nothing, like one skipped.
        GrantAdReward(0);
    } else if (event == "hide" && rewardPending) {
        if (GlobalHelper* helper = Instance.Get())
            helper->StartRoutine(ClosedVideoRoutine(rewardedShown));
        else
            GrantAdReward(0);
    }
}

bool GlobalHelper::IsRewardedVideoReady() {
    if (InEditor()) return true;
    return rewardedListening && Adverts().IsRewardedVideoAvailable();
}

bool GlobalHelper::ShowRewardedVideo(int kind) {
    if (!IsRewardedVideoReady()) return false;
    MuteForAdvert(true);
    rewardKind = kind;
    rewardedShown += 1;
    rewardPending = true;
    bool shown = true;
    if (InEditor()) {
        GrantAdReward(1);
    } else if (Adverts().IsRewardedVideoAvailable()) {
        Adverts().ShowRewardedVideo();
    } else {
        // Ready when asked but gone by the show: nothing plays, so it ends now, as a video that failed to show
        // (the sound back at once, nothing paid, and an offer waiting for it gets its answer).
        shown = false;
    }
    engine::log::Info("Ad Show Video");
    if (!shown) GrantAdReward(0);
    return shown;
}

void GlobalHelper::GrantAdReward(int result) {
    MuteForAdvert(false);
    if (result == 1) interstitialCycle = 0;
    if (rewardPending) {
        // Cleared first: whatever the reward does, a late or repeated result of this video pays nothing more.
        rewardPending = false;
        const std::string scene = engine::Eng().ActiveScene().Name();
        engine::log::Info("rewarded video {}: kind {} in {}", result == 1 ? "complete" : "incomplete", rewardKind,
                          scene);
        AdRewards::Current().Pay(scene, rewardKind, result);
    }
    if (!InEditor()) Adverts().FetchRewardedVideo();
}

void GlobalHelper::MuteForAdvert(bool mute) {
    SoundManager* sound = SoundManager::Instance.Get();
    if (!sound) return;
    // The player's own "all off" outlasts the advert.
    sound->SetMuted(mute || sound->soundState == SoundManager::kSoundOff);
    engine::log::Info("advert: sound {}", mute ? "muted" : "back");
}
