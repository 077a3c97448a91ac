/*
 * Counts the days in a row at startup, decides which gifts are due and pays them out. Awake claims
 * the shared Instance, and Start, in that instance alone, updates the count before it installs the
 * hooks through which other code opens the panel. A press runs from VipBtn::OnClick to a claim,
 * which works out again whether the gift is due, stores the claim, and then hands the coins to
 * AddCoinsAndRefresh and the pop-up. Claims are kept in Settings and so outlast the run, while
 * giftsChecked lives only as long as the controller.
 */
#include "game/screens/VipController.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"
#include "engine/store/Settings.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePacker.h"
#include "game/play/RoundServices.h"
#include "game/screens/BtnManager.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/MainController.h"
#include "game/state/EarnedCoinsManager.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"
#include "game/state/LoginCalendar.h"
#include "game/state/SoundManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/I18N.h"

using engine::Settings;
using engine::text::Format;

namespace QarvVip {
namespace {

constexpr float kClaimPopupSeconds = 5.0f;
// Far from any real time, so the week's sums below can never overflow.
constexpr std::int64_t kTimeLimit = std::numeric_limits<std::int64_t>::max() / 4;

// The text form wins when there is one. Text that isn't a number from end to end, such as "12x",
// or that overflows counts as 0, a claim so long ago that the gift is due.
std::int64_t StoredWeeklySlot() {
    std::string text = Settings::GetString(VipController::kLastVipGiftKey, "");
    std::int64_t v = 0;
    if (!text.empty()) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size()) v = 0;
    } else {
        v = Settings::GetInt(VipController::kLastVipGiftKey, 0);  // the older int form
    }
    return std::clamp<std::int64_t>(v, -kTimeLimit, kTimeLimit);
}

void SetShown(const engine::Ref<VipBtn>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject().SetActive(shown);
}

void PlayReward(int soundMode) {
    SoundManager* sound = SoundManager::Instance.Get();
    if (!sound) return;
    if (soundMode == 1) sound->PlaySound(sound->clickSound, false, true, 1.0f);
    if (soundMode == -1) sound->PlaySound(sound->rewardSound, false, true, 1.0f);
}

}  // namespace

void VipController::Awake() { ClaimFirstInstance(Instance, *this); }

// A second controller leaves here with installed_ still false, so it neither counts the login
// again nor clears the hooks when it is destroyed.
void VipController::Start() {
    if (Instance.Get() != this) return;
    CountLoginDays();
    Qarv::GamePacker::showGiftPanel = [] {
        if (auto* vip = Instance.Get()) vip->RefreshAndShowPanel();
    };
    // A round start that the gift check holds back opens the panel, so the gift is what the player sees.
    Qarv::RoundServices::giftDue = [] {
        // The check answers true at most once per controller, so at most one round start is held
        // back; the next one goes through even if the gift was left unclaimed.
        auto* vip = Instance.Get();
        if (!vip || !vip->RefreshGiftButtonsOnce()) return false;
        vip->RefreshAndShowPanel();
        return true;
    };
    GiftPanel::Set(this);
    installed_ = true;
}

void VipController::Update() { ReclaimEmptyInstance(Instance, *this); }

void VipController::OnDestroy() {
    if (!installed_) return;
    if (GiftPanel::Current() == this) GiftPanel::Set(nullptr);
    Qarv::GamePacker::showGiftPanel = nullptr;
    Qarv::RoundServices::giftDue = nullptr;
}

void VipController::CountLoginDays() {
    startTime = GlobalHelper::UnixTimeSeconds();
    // The previous start has to be read before the new one is written under the same key below.
    auto last = ParseLoginTime(Settings::GetString(kLoginLastTimeKey, ""));
    lastLogin = last ? *last : ParseLoginTime(kFirstLoginTime).value_or(0);
    loginDays = NextLoginDays(Settings::GetInt(kLoginDaysKey, 0), LocalDateOf(lastLogin), LocalDateOf(startTime));
    Settings::SetInt(kLoginDaysKey, loginDays);
    Settings::SetString(kLoginLastTimeKey, FormatLoginTime(startTime));
    Settings::Save();
    engine::log::Info("login days in a row: {}", loginDays);
    for (auto& label : weeklyAmountLabels)
        if (auto* l = label.Get()) l->text = Format("+{0:D2}", weeklyGiftCoins);
    // Labels and amounts are paired by index; extras on either side are left alone.
    for (std::size_t i = 0; i < dailyAmountLabels.size() && i < dailyGiftCoins.size(); ++i)
        if (auto* l = dailyAmountLabels[i].Get()) l->text = Format("{0:D1}", dailyGiftCoins[i]);
    if (auto* l = loginDayLabel.Get()) {
        Velmar::I18N* i18n = Velmar::I18N::Instance();
        std::string n = std::to_string(loginDays);
        l->text = i18n ? i18n->GetText("^login_day", {n}) : "Day " + n;
    }
}

// With 0 this only refreshes the displays. The other screens are passed 0 as well, because the
// amount has already been added here and must not count twice.
void VipController::AddCoinsAndRefresh(int coins) {
    if (coins != 0) GlobalHelper::AddCoins(coins);
    for (auto& label : coinLabels)
        if (auto* l = label.Get()) l->text = Format("{0:D2}", GlobalHelper::GetCoins());
    if (auto* panels = MainController::Instance.Get()) panels->AddCoins(0);
    if (engine::ActiveScene().Name() == BtnManager::kLevelScene) LevelChoice::Current().ChangeCoins(0);
}

void VipController::RefreshAndShowPanel() {
    AddCoinsAndRefresh(0);
    RefreshGiftButtons();
    if (!panels.empty())
        if (auto* panel = panels[0].Get()) panel->SetActive(true);
}

// Goes by the clock at the moment of the call, whereas the daily gift goes by startTime. With a
// stored slot of 1,000,000 the gift is due from 1,604,801. Up to 2,209,600 the result is
// 1,604,800, and after that it is the current time. Once either result is stored, the gift is no
// longer due at that same moment.
std::int64_t VipController::DueWeeklySlot() const {
    if (weeklyGiftCoins <= 0) return -1;
    std::int64_t now = std::clamp<std::int64_t>(GlobalHelper::UnixTimeSeconds(), -kTimeLimit, kTimeLimit);
    std::int64_t last = StoredWeeklySlot();
    if (!(last + kWeek < now)) return -1;
    // Within a week after it fell due the seven-day rhythm holds; after a longer absence it starts from now.
    return last + 2 * kWeek < now ? now : last + kWeek;
}

// The count is one-based and the entries are zero-based: with seven entries, day 1 gives entry 0
// and day 9 gives entry 6. The stored key is compared with the day of startTime, so a run that
// passes midnight doesn't earn a second gift.
int VipController::DueDailyEntry() const {
    if (loginDays < 1 || dailyGiftCoins.empty()) return -1;
    if (Settings::GetInt(kLastFreeGiftKey, -1) == DateKey(LocalDateOf(startTime))) return -1;
    return std::min(loginDays, static_cast<int>(dailyGiftCoins.size())) - 1;
}

// Buttons are only switched on here; a gift that isn't due leaves its button as it was. The claims
// hide them.
bool VipController::RefreshGiftButtons() {
    bool shown = false;
    if (DueWeeklySlot() >= 0) {
        SetShown(weeklyGiftButton, true);
        shown = true;
    }
    if (int i = DueDailyEntry(); i >= 0) {
        int coins = dailyGiftCoins[static_cast<std::size_t>(i)];
        if (auto* l = dailyGiftLabel.Get()) l->text = Format("+{0:D2}", coins);
        if (auto* b = dailyGiftButton.Get()) b->value = coins;
        SetShown(dailyGiftButton, true);
        if (auto* dial = giftDial.Get()) {
            dial->transform().SetLocalEulerAngles(glm::vec3(0.0f));
            // Entries share the full circle equally: entry 2 of 8 turns the dial to 90 degrees. It
            // starts from zero each time, so repeated refreshes don't add up.
            float turn = static_cast<float>(i) * 360.0f / static_cast<float>(dailyGiftCoins.size());
            engine::tween::RotateLocal(*dial, {0, 0, turn}, 2.0f, engine::tween::RotateMode::FastBeyond360);
        }
        shown = true;
    }
    return shown;
}

bool VipController::RefreshGiftButtonsOnce() {
    if (giftsChecked) return false;
    // Set before the check, so the one chance is used up even when no gift is due.
    giftsChecked = true;
    return RefreshGiftButtons();
}

// The slot is stored and saved before the coins are added, so a second press finds the gift no
// longer due and pays nothing.
void VipController::ClaimWeeklyGift(VipBtn& button) {
    std::int64_t slot = DueWeeklySlot();
    button.gameObject().SetActive(false);
    if (slot < 0) return;  // claimed already, or not due any more
    Settings::SetString(kLastVipGiftKey, std::to_string(slot));
    Settings::Save();
    engine::log::Info("weekly gift claimed: {} coins", weeklyGiftCoins);
    AddCoinsAndRefresh(weeklyGiftCoins);
    ShowClaimPopup(weeklyGiftCoins);
}

void VipController::ClaimDailyGift(VipBtn& button) {
    int i = DueDailyEntry();
    button.gameObject().SetActive(false);
    if (i < 0) return;
    // The amount comes from the list again and not from the button's value, which the refresh may
    // have set earlier.
    int coins = dailyGiftCoins[static_cast<std::size_t>(i)];
    Settings::SetInt(kLastFreeGiftKey, DateKey(LocalDateOf(startTime)));
    Settings::Save();
    engine::log::Info("daily gift claimed: day {} in a row, {} coins", loginDays, coins);
    AddCoinsAndRefresh(coins);
    ShowClaimPopup(coins);
}

void VipController::ShowClaimPopup(int coins) {
    if (!coinPopupTemplate.IsSet()) return;
    // The pop-up hangs under this controller's object and not under the gift panel.
    engine::SceneObject* popup = coinPopupTemplate.Instantiate(&gameObject());
    if (!popup) return;
    // A template without this component still appears, and is removed by the timer below.
    if (auto* shown = popup->GetComponent<Qarv::EarnedCoinsManager>()) shown->ShowEarnedCoins(coins);
    engine::Eng().DestroyAfter(popup, kClaimPopupSeconds);
}

void VipBtn::Start() {
    // A button set in the scene is kept; otherwise the one on this object is used.
    if (!button) button = gameObject().GetComponent<engine::ui::Button>();
    if (auto* b = button.Get()) b->onClick.AddListener(*this, [this] { OnClick(); });
}

// Panel actions do nothing without a controller, but the sounds and the other actions still work.
// An unknown action only plays its sound.
void VipBtn::OnClick() {
    if (soundMode == 1) PlayReward(1);
    VipController* vip = VipController::Instance.Get();
    switch (action) {
        case kOpenPanel:
            if (vip) vip->RefreshAndShowPanel();
            break;
        case kWeeklyClaim:
            if (vip) vip->ClaimWeeklyGift(*this);
            break;
        case kDailyClaim:
            if (vip) vip->ClaimDailyGift(*this);
            break;
        case kVideo:
            if (GlobalHelper::IsRewardedVideoReady()) GlobalHelper::ShowRewardedVideo(kRewardKind);
            break;
        case kLink: {
            const auto& links = TavikGlobalConfig::Current().linkUrls;
            // The sign is checked first, since a negative value cast to size_t would become a huge
            // index.
            if (value >= 0 && static_cast<std::size_t>(value) < links.size())
                engine::platform::Links().OpenLink(links[static_cast<std::size_t>(value)]);
            else
                engine::log::Warn("gift panel: no link {}", value);
            break;
        }
        // A value of 1 hides the parent, if there is one; otherwise the button hides itself.
        case kHide: {
            engine::SceneObject* parent = gameObject().Parent();
            (value == 1 && parent ? *parent : gameObject()).SetActive(false);
            break;
        }
        default: break;
    }
    if (soundMode == -1) PlayReward(-1);
}

}  // namespace QarvVip
