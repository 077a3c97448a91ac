#pragma once
// The advertising service as the game sees it: a banner, interstitials and rewarded videos, and four listener
// slots that receive an event text and a network name. Events are delivered on the main thread. The service in
// use is reached through Adverts(); until a platform sets one, the null service answers: nothing is ever ready,
// nothing is ever shown and no event ever arrives.
#include <functional>
#include <string>
#include <string_view>

namespace engine::platform {

enum class AdListener { Network, Banner, Interstitial, Rewarded };

// (event text, network name)
using AdEventHandler = std::function<void(std::string_view event, std::string_view network)>;

struct BannerOptions {
    std::string position;  // "bottom" or "top"

    bool operator==(const BannerOptions&) const = default;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    // Replaces the handler of one slot; an empty handler clears it.
    virtual void SetListener(AdListener slot, AdEventHandler handler) = 0;
    virtual void Start(const std::string& publisherId, int startOption) = 0;

    virtual void ShowBanner(const BannerOptions& options) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void FetchInterstitial() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void FetchRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
};

// No adverts at all: every request is accepted and does nothing.
class NullAdvertService final : public AdvertService {
public:
    void SetListener(AdListener, AdEventHandler) override {}
    void Start(const std::string&, int) override {}
    void ShowBanner(const BannerOptions&) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void FetchInterstitial() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial() override {}
    void FetchRewardedVideo() override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo() override {}
};

// The service in use. Never null.
AdvertService& Adverts();
// Installs a service the caller keeps alive while it is installed; nullptr returns to the null service.
void SetAdverts(AdvertService* service);

}  // namespace engine::platform
