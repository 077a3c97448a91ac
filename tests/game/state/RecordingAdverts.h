#pragma once
// An advertising service that records every request in order, as short texts, and lets a test raise events. A
// test scripts what is available and which events a shown rewarded video raises, in which order.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdvertService.h"

class RecordingAdverts : public engine::platform::AdvertService {
public:
    using AdListener = engine::platform::AdListener;

    void SetListener(AdListener slot, engine::platform::AdEventHandler handler) override {
        static const char* names[] = {"network", "banner", "interstitial", "rewarded"};
        calls.push_back(std::string("listen ") + names[static_cast<int>(slot)]);
        listeners[slot] = std::move(handler);
    }
    void Start(const std::string& publisherId, int option) override {
        calls.push_back("start " + publisherId + " " + std::to_string(option));
        if (onStart) onStart();
    }
    void ShowBanner(const engine::platform::BannerOptions& o) override { calls.push_back("show banner " + o.position); }
    void HideBanner() override { calls.push_back("hide banner"); }
    void DestroyBanner() override { calls.push_back("destroy banner"); }
    void FetchInterstitial() override { calls.push_back("fetch interstitial"); }
    bool IsInterstitialAvailable() override { return interstitialAvailable; }
    void ShowInterstitial() override { calls.push_back("show interstitial"); }
    void FetchRewardedVideo() override { calls.push_back("fetch rewarded"); }
    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo() override {
        calls.push_back("show rewarded");
        for (const auto& event : onShowRewarded) Raise(AdListener::Rewarded, event);
    }

    void Raise(AdListener slot, std::string_view event, std::string_view network = "net") {
        if (auto it = listeners.find(slot); it != listeners.end() && it->second) it->second(event, network);
    }

    bool interstitialAvailable = false;
    bool rewardedAvailable = false;
    // Raised on the rewarded slot, in order, while ShowRewardedVideo runs.
    std::vector<std::string> onShowRewarded;
    std::vector<std::string> calls;
    std::map<AdListener, engine::platform::AdEventHandler> listeners;
    // Runs inside Start, for tests that look at what was done before the service started.
    std::function<void()> onStart;
};
