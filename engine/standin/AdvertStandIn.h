#pragma once
// The advertising service of a machine without one: every advert is a card the engine draws itself, clearly
// marked as a stand-in, so the game's whole advert path (the mute while it plays, every reward, the pacing) runs
// on the desktop and in headless runs.
//
// - Start: the network answers ("available" on the network slot) after `startSeconds`.
// - Fetches: a banner, interstitial or rewarded video is ready `fetchSeconds` after it is fetched ("loaded" on
//   the banner slot, "available" on the others, each also answered on the network slot).
// - A rewarded video is a card with a countdown and a "Skip" button: "show", "audio_starting", then after
//   `videoSeconds` "incentivized_result_complete" (a skip: "incentivized_result_incomplete"), "audio_finished",
//   "hide"; the card closes itself, so it never holds the game longer than its seconds.
// - An interstitial is a card with a "Close" button that also closes itself after `interstitialSeconds`:
//   "show", "audio_starting", then "audio_finished", "hide".
// - The banner is a strip at the bottom or the top, shown while it is loaded and asked for.
// - Showing what is not ready reports "failed" on its slot.
//
// Every event is queued and delivered on the main thread, in order, at the next frame's update; nothing is ever
// reported from inside a call of the game. The cards live on a canvas kept across scene loads and use unscaled
// time, so a paused game does not hold an advert up.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AdvertService.h"

namespace engine::standin {

struct AdvertStandInTimes {
    float startSeconds = 0.5f;
    float fetchSeconds = 1.0f;
    float videoSeconds = 3.0f;
    float interstitialSeconds = 2.5f;
};

class AdvertStandIn final : public platform::AdvertService {
public:
    static constexpr int kSortOrder = 200;  // over everything the game draws, as a real advert is

    explicit AdvertStandIn(AdvertStandInTimes times = {});
    ~AdvertStandIn() override;
    AdvertStandIn(const AdvertStandIn&) = delete;
    AdvertStandIn& operator=(const AdvertStandIn&) = delete;

    void SetListener(platform::AdListener slot, platform::AdEventHandler handler) override;
    void Start(const std::string& publisherId, int startOption) override;
    void ShowBanner(const platform::BannerOptions& options) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void FetchInterstitial() override;
    bool IsInterstitialAvailable() override { return interstitialReady_; }
    void ShowInterstitial() override;
    void FetchRewardedVideo() override;
    bool IsRewardedVideoAvailable() override { return rewardedReady_; }
    void ShowRewardedVideo() override;

    // Advances the timers by `seconds` and delivers the queued events. The cards' host calls it every frame.
    void Tick(float seconds);
    // The card's buttons: a skipped video pays nothing; a closed interstitial ends early. False with no such card.
    bool SkipVideo();
    bool CloseInterstitial();
    // What is on screen: "rewarded", "interstitial" or nothing; and whether the banner strip shows.
    std::string ShownCard() const;
    bool BannerVisible() const;
    // The canvas the cards are drawn on (created when first needed).
    SceneObject* Host() const { return host_.Get(); }

private:
    struct Timer {
        float left;
        std::function<void()> fire;
    };
    enum class Card { None, Rewarded, Interstitial };

    void Report(platform::AdListener slot, std::string event);
    void After(float seconds, std::function<void()> fire);
    SceneObject& EnsureHost();
    void OpenCard(Card card, float seconds);
    void CloseCard(bool complete);
    void UpdateCountdown();
    void SyncBanner();

    AdvertStandInTimes times_;
    std::map<platform::AdListener, platform::AdEventHandler> listeners_;
    std::deque<std::pair<platform::AdListener, std::string>> events_;
    std::vector<Timer> timers_;
    Ref<SceneObject> host_;
    Ref<SceneObject> card_;
    Ref<SceneObject> banner_;
    Card shown_ = Card::None;
    float cardLeft_ = 0.0f;
    int cardSerial_ = 0;
    bool started_ = false;
    bool interstitialReady_ = false, interstitialFetching_ = false;
    bool rewardedReady_ = false, rewardedFetching_ = false;
    bool bannerLoaded_ = false, bannerLoading_ = false, bannerWanted_ = false, bannerDestroyed_ = false;
    std::string bannerPosition_ = "bottom";
};

}  // namespace engine::standin
