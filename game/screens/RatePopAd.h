#pragma once
// The pop-ups after a round that ask the player to rate the game in the store or to follow a link. RatePopAd
// holds the entries, each one pop-up and when it may appear: once the play counter is past a number of rounds,
// at most a number of times (counted anew each run when daily), with a number of rounds between showings, and
// never again once its link was followed for the entry's version. Each entry's counters are stored under
// "RatePopAdData_" + id as three numbers each followed by "," (shown, play counter at the last showing, minus
// the version whose link was followed). RatePopAdClick is the pop-up: it slides or grows in, opens its link
// once and removes itself. Class-wide state sits in RatePopAdStatics.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine::ui {
class Button;
}

namespace Qarv {

class RatePopAd;

struct RatePopAdConfig {
    std::string id;
    engine::Template popPrefab;  // carries a RatePopAdClick
    bool isStoreRate = false;    // without urls of its own it takes the game's store links
    std::vector<std::string> urls;
    int popTriggerTotal = 1;  // showings at most
    int popTriggerFrom = 0;   // only once the play counter is above this
    int popTriggerFps = 0;    // rounds between two showings at least
    bool popDaily = false;    // the showings count from 0 again in each run
    bool enable = true;
    int version = 1;
};

struct RatePopData {
    int shown = 0;
    int lastPlay = 0;
    int doneVersion = 0;
    bool operator==(const RatePopData&) const = default;
};

struct RatePopAdStatics {
    engine::Ref<RatePopAd> Instance;
    std::vector<std::string> dailyCountsReset;  // entries whose daily count this run has set back to 0

    bool operator==(const RatePopAdStatics&) const = default;
};

class RatePopAd : public engine::Component {
    static inline RatePopAdStatics statics_;

public:
    static constexpr const char* kKeyPrefix = "RatePopAdData_";
    static inline engine::Ref<RatePopAd>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = RatePopAdStatics{}; }
    static const RatePopAdStatics& Statics() { return statics_; }

    std::vector<RatePopAdConfig> configs;

    // Runs the schedule over the instance's entries (a round's result panel opened).
    static void CheckRatePopups();
    // Shows the pop-up of entry `index` under this component's object; nothing without a template or a link.
    void ShowRatePopup(int index);
    static RatePopData LoadRatePopData(const RatePopAdConfig& config);
    static void SaveRatePopData(const RatePopData& data, const RatePopAdConfig& config);
    // The stored text of the counters, and back (a missing or unreadable number reads as 0).
    static std::string FormatRatePopData(const RatePopData& data);
    static RatePopData ParseRatePopData(const std::string& text);

    void Awake() override;
    void OnDestroy() override;

private:
    void Check();
};

class RatePopAdClick : public engine::Component {
public:
    static constexpr float kLinkCloseSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.15f;

    std::string link;
    std::vector<engine::Ref<engine::ui::Button>> linkButtons;
    RatePopAdConfig config;
    bool rememberRating = false;  // following the link marks the entry's version as done
    int introKind = 5;            // 0..3 slide in from top, right, bottom, left; 4 in place; 5 grow; <0 none
    engine::Ref<engine::SceneObject> panel;

    // Opens the link (once, however often it is pressed) and closes the pop-up.
    void OnClick();
    void ButtonDestroySelf();
    bool Closing() const { return closing_; }

    void Start() override;

private:
    bool closing_ = false;
};

}  // namespace Qarv
