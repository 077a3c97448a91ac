// GlobalHelper's side of the advertising service: the start-up sequence and the banner.
#include "engine/platform/AdvertService.h"
#include "engine/platform/PlatformProfile.h"
#include "game/state/GlobalHelper.h"

using engine::platform::AdListener;
using engine::platform::Adverts;

void GlobalHelper::StartAdverts() {
    auto& ads = Adverts();
    ads.SetListener(AdListener::Network,
                    [](std::string_view event, std::string_view network) { OnAdNetworkEvent(event, network); });
    ads.Start(publisherId, 1);
    // Rewarded videos are offered even in the ad-free game, so one is fetched whatever the flags say.
    ads.FetchRewardedVideo();
    if (adDisabled > 0 || !adsEnabled) {
        ads.HideBanner();
        ads.DestroyBanner();
        return;
    }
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

bool GlobalHelper::IsRewardedVideoReady() {
    if (engine::platform::PlatformProfile::Current() == engine::platform::Platform::Editor) return true;
    return Adverts().IsRewardedVideoAvailable();
}
