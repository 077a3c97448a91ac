#pragma once
// The tunable numbers, texts and links of the game, set on one configuration component in the scenes. Code that
// runs before the component exists (or in tests without it) reads the defaults through Current().
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/TavikLanguageStrings.h"

// The values, apart from the component, so their defaults exist without a scene.
struct TavikGlobalConfigValues {
    std::string digestTextA;
    std::string digestTextB;
    int sleepTimeout = -1;           // when not 0, the screen sleep time-out set at start (-1: never sleep)
    int videoRewardCoins = 20;       // coins paid by a rewarded video
    int continuePrice = 20;          // coin price of a continue
    int hintPrice = 10;              // coin price shown with the hint button
    int videoRewardHints = 1;        // hints paid by a rewarded video of the hint kind
    int hintPackAmount = 10;         // hint amount shown with the hint button
    int bannerFreePlays = 30;        // no banner at round start up to this play count
    int bannerAfterRoundPlays = 15;  // banner at round end above this play count
    int interstitialPeriod = 4;      // rounds between interstitials, and plays before the first
    std::string defaultGameName;
    std::vector<TavikLanguageStrings> gameNames;
    std::vector<std::string> storeUrls;  // entry 1 on the Android side, entry 0 elsewhere
    std::vector<std::string> linkUrls;   // links opened by buttons, by index
};

class TavikGlobalConfig;

struct TavikGlobalConfigStatics {
    engine::Ref<TavikGlobalConfig> Instance;

    bool operator==(const TavikGlobalConfigStatics&) const = default;
};

class TavikGlobalConfig : public engine::Component, public TavikGlobalConfigValues {
    static inline TavikGlobalConfigStatics statics_;

public:
    static inline engine::Ref<TavikGlobalConfig>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = TavikGlobalConfigStatics{}; }
    // The class-wide state as one value, to compare with a fresh TavikGlobalConfigStatics.
    static const TavikGlobalConfigStatics& Statics() { return statics_; }

    // The instance's values, or the defaults while there is no instance.
    static const TavikGlobalConfigValues& Current();
    static int InterstitialPeriod() { return Current().interstitialPeriod; }

    // The txt of the first entry for the current game language, else the fallback.
    static std::string LocalizedText(const std::vector<TavikLanguageStrings>& entries, const std::string& fallback);
    // The same for `language`.
    static std::string LocalizedText(const std::vector<TavikLanguageStrings>& entries, const std::string& fallback,
                                     Velmar::GameLanguage language);

    void Awake() override;
    // Applies the screen sleep time-out once.
    void Start() override;
    void Update() override;
};
