#pragma once
// The gift panel and the login days. VipController sits on a canvas that is kept across scene loads: it counts the
// days in a row on which the game was started, pays a daily gift that grows with that count and a weekly gift every
// seven days, keeps the coin displays in step when coins change, and owns the gift panel that the game modes open
// when the player cannot afford something. VipBtn is the button of that panel.
//
// Stored: "loginDays" (int), "loginLastTime" (the previous start, "M/d/yyyy h:mm:ss tt"), "lastFreeGiftTime" (the
// day of the last daily claim, yyyymmdd) and "lastVipGiftTime" (the weekly gift's last slot, whole seconds since
// 1970, written as a decimal text; an older int value still reads). The start of the run stands for the current
// day in every gift decision of the run. Class-wide state sits in VipControllerStatics.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/screens/GiftPanel.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui

namespace QarvVip {

class VipBtn;
class VipController;

struct VipControllerStatics {
    engine::Ref<VipController> Instance;

    bool operator==(const VipControllerStatics&) const = default;
};

class VipController : public engine::Component, public GiftPanel {
    static inline VipControllerStatics statics_;

public:
    static constexpr const char* kLoginDaysKey = "loginDays";
    static constexpr const char* kLoginLastTimeKey = "loginLastTime";
    static constexpr const char* kLastFreeGiftKey = "lastFreeGiftTime";
    static constexpr const char* kLastVipGiftKey = "lastVipGiftTime";
    static constexpr std::int64_t kWeek = 604800;

    static inline engine::Ref<VipController>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = VipControllerStatics{}; }
    static const VipControllerStatics& Statics() { return statics_; }

    // --- set in the scene ---
    int weeklyGiftCoins = 0;          // no weekly gift at 0 or below
    std::vector<int> dailyGiftCoins;  // by login day; the last entry holds for every later day
    std::vector<engine::Ref<engine::ui::TextLabel>> coinLabels;
    engine::Ref<VipBtn> weeklyGiftButton;
    std::vector<engine::Ref<engine::ui::TextLabel>> weeklyAmountLabels;
    engine::Ref<VipBtn> dailyGiftButton;
    std::vector<engine::Ref<engine::ui::TextLabel>> dailyAmountLabels;
    engine::Ref<engine::ui::TextLabel> dailyGiftLabel;
    engine::Ref<engine::ui::TextLabel> loginDayLabel;  // "Day n": the days in a row
    bool giftsChecked = false;
    engine::Ref<engine::SceneObject> giftDial;             // turned to today's daily entry; may be absent
    engine::Template coinPopupTemplate;                    // the earned-coins pop-up of a claim
    std::vector<engine::Ref<engine::SceneObject>> panels;  // 0: the gift panel
    std::int64_t lastLogin = 0;
    std::int64_t startTime = 0;
    int loginDays = 0;

    // Adds (or, negative, spends) coins and refreshes every coin display there is.
    void AddCoinsAndRefresh(int coins) override;
    // Refreshes the coins and the gift buttons, and shows the gift panel.
    void RefreshAndShowPanel();
    // Shows each gift button that is due; true when it showed one.
    bool RefreshGiftButtons();
    // RefreshGiftButtons on the first call of the run; false on every later one.
    bool RefreshGiftButtonsOnce();
    // The claims: pay when the gift is still due (checked again from the stored value), then hide the button.
    void ClaimWeeklyGift(VipBtn& button);
    void ClaimDailyGift(VipBtn& button);
    // The daily entry of today's count, or -1 when no daily gift is due today.
    int DueDailyEntry() const;
    // The weekly slot a claim now would store, or -1 when the weekly gift is not due.
    std::int64_t DueWeeklySlot() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CountLoginDays();
    void ShowClaimPopup(int coins);
    bool installed_ = false;
};

class VipBtn : public engine::Component {
public:
    static constexpr int kOpenPanel = 88, kWeeklyClaim = 90, kDailyClaim = 91, kVideo = 101, kLink = 200, kHide = 1000;
    static constexpr int kRewardKind = 3;  // the gift panel's rewarded video

    int action = 0;
    int value = 0;
    int soundMode = 1;  // 1: the click before the action; -1: the reward sound after it; else silent
    engine::Ref<engine::ui::Button> button;

    void OnClick();
    void Start() override;
};

}  // namespace QarvVip
