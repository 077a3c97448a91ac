/*
 * Plays adverts as timed cards on a canvas of its own and tells the game about them through queued
 * events. A fetch starts a timer that marks the advert ready, a show uses that up and opens a
 * card, and the card closes on its countdown or its button. Tick, called each frame by a component
 * on the host object, moves all of this: it fires due timers, counts the card down, then delivers
 * the queue. EnsureHost makes the host on demand and clears the card state when it does, so
 * callers fetch the host before they change that state.
 */
#include "engine/standin/AdvertStandIn.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine::standin {
namespace {

using platform::AdListener;

constexpr glm::vec4 kShade{0.02f, 0.02f, 0.04f, 0.88f};
constexpr glm::vec4 kCard{0.97f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kStripe{0.96f, 0.74f, 0.10f, 1.0f};
constexpr glm::vec4 kInk{0.10f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kButton{0.20f, 0.22f, 0.28f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// In the canvas's reference units, which EnsureHost sets to 1080 x 1920, not in screen pixels.
constexpr float kBannerHeight = 130.0f;

// Steps the service once per frame, by the real time that passed.
class AdvertStandInHost : public Component {
public:
    // Set by EnsureHost and cleared by the service's destructor; not owned.
    AdvertStandIn* service = nullptr;
    void Update() override {
        if (service) service->Tick(Time::UnscaledDeltaTime());
    }
};

// The size is added to the span of the anchors, so anchors {0,0} to {1,1} with a zero size fill
// the parent.
SceneObject& Element(const char* name, SceneObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    auto& o = CreateObject(name, &parent);
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return o;
}

SceneObject& Centred(const char* name, SceneObject& parent, glm::vec2 position, glm::vec2 size) {
    return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

ui::Image& Fill(SceneObject& o, glm::vec4 color, bool takesTaps) {
    auto& image = o.AddComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = takesTaps;
    return image;
}

ui::TextLabel& Text(SceneObject& o, const std::string& text, int size, glm::vec4 color) {
    auto& label = o.AddComponent<ui::TextLabel>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = ui::TextAnchor::MiddleCenter;
    label.richText = false;
    label.raycastTarget = false;
    return label;
}

}  // namespace

AdvertStandIn::AdvertStandIn(AdvertStandInTimes times) : times_(times) {}

AdvertStandIn::~AdvertStandIn() {
    if (SceneObject* host = host_.Get()) {
        // Unhooked before Destroy, so no later Update of the host can reach a service that is
        // gone.
        if (auto* stepper = host->GetComponent<AdvertStandInHost>()) stepper->service = nullptr;
        Destroy(host);
    }
}

void AdvertStandIn::SetListener(AdListener slot, platform::AdEventHandler handler) {
    // One handler per slot: a new one replaces the old, and Tick drops the events of a slot whose
    // handler is empty.
    listeners_[slot] = std::move(handler);
}

void AdvertStandIn::Report(AdListener slot, std::string event) { events_.emplace_back(slot, std::move(event)); }

void AdvertStandIn::After(float seconds, std::function<void()> fire) {
    // Timers advance only through the host's Update, so one must exist before a timer is added.
    EnsureHost();
    timers_.push_back({seconds, std::move(fire)});
}

void AdvertStandIn::Start(const std::string& publisherId, int) {
    // The network is started once; a later call is ignored, even with another publisher.
    if (started_) return;
    started_ = true;
    log::Info("adverts: the local stand-in serves publisher {}", publisherId);
    After(times_.startSeconds, [this] { Report(AdListener::Network, "available"); });
}

void AdvertStandIn::Tick(float seconds) {
    // Timers first, so what they report goes out in the same frame; a timer may add timers.
    std::vector<Timer> due;
    // Due timers leave the list before any of them fires, because a callback that calls After
    // would grow the vector and invalidate this iterator. With frames of 0.25 s, a fetch of 1.0 s
    // counts 0.75, 0.5, 0.25, 0 and fires on the fourth.
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->left -= seconds;
        if (it->left <= 0.0f) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) t.fire();
    // The card is counted before the queue is emptied, so the events of a card that runs out now
    // go out in this same call.
    if (shown_ != Card::None) {
        cardLeft_ -= seconds;
        if (cardLeft_ <= 0.0f)
            CloseCard(true);
        else
            UpdateCountdown();
    }
    // A listener may call back into the service; what it causes is queued behind what is being delivered.
    while (!events_.empty()) {
        // Copied and removed before the handler runs, so a handler that queues more cannot disturb
        // it. The loop goes on until the queue is empty and so delivers those new events in this
        // call too.
        auto [slot, event] = events_.front();
        events_.pop_front();
        auto it = listeners_.find(slot);
        if (it != listeners_.end() && it->second) it->second(event, "standin");
    }
}

// --- banner ---

void AdvertStandIn::ShowBanner(const platform::BannerOptions& options) {
    bannerWanted_ = true;
    bannerDestroyed_ = false;
    // An empty position keeps the one used before, "bottom" at first.
    if (!options.position.empty()) bannerPosition_ = options.position;
    // One fetch at a time: showing again while it runs only renews the wish, and the timer's
    // SyncBanner acts on it.
    if (!bannerLoaded_ && !bannerLoading_) {
        bannerLoading_ = true;
        After(times_.fetchSeconds, [this] {
            bannerLoading_ = false;
            // A banner destroyed while it was being fetched is dropped without an event. If
            // ShowBanner was called again in the meantime the flag is clear, and the fetch already
            // running serves that call.
            if (bannerDestroyed_) return;
            bannerLoaded_ = true;
            Report(AdListener::Network, "available");
            Report(AdListener::Banner, "loaded");
            SyncBanner();
        });
    }
    SyncBanner();
}

void AdvertStandIn::HideBanner() {
    // The banner stays loaded, so the next ShowBanner puts it up at once without a fetch.
    bannerWanted_ = false;
    SyncBanner();
}

void AdvertStandIn::DestroyBanner() {
    bannerWanted_ = false;
    // Unlike hiding, this gives up the loaded banner, so the next ShowBanner has to fetch again.
    bannerLoaded_ = false;
    bannerDestroyed_ = true;
    SyncBanner();
}

bool AdvertStandIn::BannerVisible() const { return banner_ && banner_->ActiveSelf(); }

// Brings the strip in line with the flags; every change to them ends here. A visible strip is
// built anew each time, which is how a changed position takes effect.
void AdvertStandIn::SyncBanner() {
    bool visible = bannerWanted_ && bannerLoaded_;
    if (!visible) {
        if (SceneObject* b = banner_.Get()) b->SetActive(false);
        return;
    }
    // Taken before banner_ is read, because making a new host resets that reference.
    SceneObject& host = EnsureHost();
    // Any other position means the bottom edge. The strip is centred on its position, so half its
    // height, 65 units inwards from the edge, keeps it all on screen.
    bool top = bannerPosition_ == "top";
    if (SceneObject* old = banner_.Get()) Destroy(old);
    // The strip only shows; it takes no taps, so the game's own buttons under it still work.
    auto& strip = Element("Banner", host, {0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f},
                          {0.0f, top ? -kBannerHeight / 2 : kBannerHeight / 2}, {0.0f, kBannerHeight});
    Fill(strip, kStripe, false);
    Text(Element("Text", strip, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "ADVERT  -  banner stand-in", 44, kInk);
    banner_ = &strip;
}

// --- interstitial and rewarded video ---

void AdvertStandIn::FetchInterstitial() {
    // A repeated fetch does nothing and reports nothing; the running one still answers once.
    if (interstitialReady_ || interstitialFetching_) return;
    interstitialFetching_ = true;
    After(times_.fetchSeconds, [this] {
        interstitialFetching_ = false;
        interstitialReady_ = true;
        Report(AdListener::Network, "available");
        Report(AdListener::Interstitial, "available");
    });
}

void AdvertStandIn::ShowInterstitial() {
    // Only one card can be up. A show refused because of another card leaves this advert ready for
    // a later try.
    if (!interstitialReady_ || shown_ != Card::None) {
        Report(AdListener::Interstitial, "failed");
        return;
    }
    // Each fetched advert is shown once; the next show needs a new fetch.
    interstitialReady_ = false;
    OpenCard(Card::Interstitial, times_.interstitialSeconds);
}

void AdvertStandIn::FetchRewardedVideo() {
    if (rewardedReady_ || rewardedFetching_) return;
    rewardedFetching_ = true;
    After(times_.fetchSeconds, [this] {
        rewardedFetching_ = false;
        rewardedReady_ = true;
        Report(AdListener::Network, "available");
        Report(AdListener::Rewarded, "available");
    });
}

void AdvertStandIn::ShowRewardedVideo() {
    // The same rule as for interstitials: a refused show keeps a ready video.
    if (!rewardedReady_ || shown_ != Card::None) {
        Report(AdListener::Rewarded, "failed");
        return;
    }
    rewardedReady_ = false;
    OpenCard(Card::Rewarded, times_.videoSeconds);
}

bool AdvertStandIn::SkipVideo() {
    // Without a rewarded card up nothing changes, so a second tap cannot report a second result.
    if (shown_ != Card::Rewarded) return false;
    CloseCard(false);
    return true;
}

bool AdvertStandIn::CloseInterstitial() {
    if (shown_ != Card::Interstitial) return false;
    // For an interstitial the flag only affects the log line; the events are the same as when its
    // time runs out.
    CloseCard(true);
    return true;
}

std::string AdvertStandIn::ShownCard() const {
    switch (shown_) {
        case Card::Rewarded: return "rewarded";
        case Card::Interstitial: return "interstitial";
        default: return {};
    }
}

void AdvertStandIn::OpenCard(Card card, float seconds) {
    // Must come before shown_ is set: a newly made host sets it back to None, and the card would
    // then never count down or close.
    SceneObject& host = EnsureHost();
    shown_ = card;
    cardLeft_ = seconds;
    ++cardSerial_;
    AdListener slot = card == Card::Rewarded ? AdListener::Rewarded : AdListener::Interstitial;
    Report(slot, "show");
    Report(slot, "audio_starting");
    log::Info("adverts: stand-in {} card shown", ShownCard());

    // The shade takes every tap while the card is up.
    auto& shade =
        Element(card == Card::Rewarded ? "RewardedCard" : "InterstitialCard", host, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(shade, kShade, true);
    auto& panel = Centred("Card", shade, {0, 40}, {860, 1000});
    Fill(panel, kCard, false);
    auto& stripe = Centred("Stripe", panel, {0, 400}, {860, 200});
    Fill(stripe, kStripe, false);
    Text(Centred("Heading", stripe, {0, 0}, {800, 160}), "ADVERT", 110, kInk);
    Text(Centred("Kind", panel, {0, 210}, {780, 90}), card == Card::Rewarded ? "Rewarded video" : "Advert break", 64,
         kInk);
    Text(Centred("Note", panel, {0, 90}, {780, 120}), "A stand-in card: this machine shows no real adverts.", 40, kInk);
    // UpdateCountdown looks this label up as "Card/Countdown" under the shade, so the panel's and
    // the label's names must match that path.
    Text(Centred("Countdown", panel, {0, -60}, {780, 110}), "", 60, kInk);

    const bool rewarded = card == Card::Rewarded;
    auto& button = Centred(rewarded ? "Skip" : "Close", panel, {0, -330}, {520, 150});
    Fill(button, kButton, true);
    auto& press = button.AddComponent<ui::Button>();
    Text(Centred("Text", button, {0, 0}, {500, 130}), rewarded ? "Skip (no reward)" : "Close", 52, kWhite);
    // The button goes through the public calls, which check that their kind of card is still up.
    press.onClick.AddListener(button, [this, rewarded] {
        if (rewarded)
            SkipVideo();
        else
            CloseInterstitial();
    });
    card_ = &shade;
    UpdateCountdown();
}

void AdvertStandIn::UpdateCountdown() {
    SceneObject* card = card_.Get();
    SceneObject* countdown = card ? card->Find("Card/Countdown") : nullptr;
    auto* label = countdown ? countdown->GetComponent<ui::TextLabel>() : nullptr;
    if (!label) return;
    // Rounded up, so 2.1 s left reads 3 and the last second reads 1 rather than 0.
    int left = static_cast<int>(std::ceil(std::max(cardLeft_, 0.0f)));
    label->text = shown_ == Card::Rewarded ? fmt::format("Reward in {} s", left) : fmt::format("Closes in {} s", left);
}

void AdvertStandIn::CloseCard(bool complete) {
    // Kept aside because shown_ is cleared before the events are chosen; the log line needs it
    // still set, as ShownCard reads it.
    Card card = shown_;
    if (card == Card::None) return;
    log::Info("adverts: stand-in {} card closed{}", ShownCard(), complete ? "" : " early");
    shown_ = Card::None;
    if (SceneObject* c = card_.Get()) Destroy(c);
    card_.Reset();
    if (card == Card::Rewarded) {
        // The result is queued ahead of "hide", so the listener knows whether to pay by the time
        // the advert is gone.
        Report(AdListener::Rewarded, complete ? "incentivized_result_complete" : "incentivized_result_incomplete");
        Report(AdListener::Rewarded, "audio_finished");
        Report(AdListener::Rewarded, "hide");
    } else {
        Report(AdListener::Interstitial, "audio_finished");
        Report(AdListener::Interstitial, "hide");
    }
}

// Returns the live host or makes a new one. Timers, queued events and ready flags are left alone
// and carry on under the new host.
SceneObject& AdvertStandIn::EnsureHost() {
    if (SceneObject* host = host_.Get(); host && !host->IsDestroyed()) return *host;
    auto& host = CreateObject("AdvertStandIn");
    host.AddComponent<ui::RectTransform>();
    auto& canvas = host.AddComponent<ui::Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.scaleMode = ui::CanvasScaleMode::FitReference;
    canvas.sortOrder = kSortOrder;
    host.AddComponent<AdvertStandInHost>().service = this;
    // Without this a scene load would take the host away, and timers and cards would stop with it.
    Eng().KeepAcrossLoads(host);
    host_ = &host;
    // A host made again (the engine was reset) has lost the cards of the old one.
    shown_ = Card::None;
    card_.Reset();
    banner_.Reset();
    return host;
}

}  // namespace engine::standin
