/*
 * Decides after a round which pop-ups are due, shows them and records what came of them. Awake()
 * hooks the check into RoundServices; Check() then compares each entry's stored counters with the
 * play counter, and saves them again after a showing. ShowRatePopup() gives the new pop-up its
 * link and a copy of its entry, so RatePopAdClick can later write to the same stored record. The
 * negative version it writes there is what makes Check() switch the entry off.
 */
#include "game/screens/RatePopAd.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/play/RoundServices.h"
#include "game/state/GlobalHelper.h"
#include "game/state/TavikGlobalConfig.h"

namespace Qarv {

std::string RatePopAd::FormatRatePopData(const RatePopData& d) {
    return std::to_string(d.shown) + "," + std::to_string(d.lastPlay) + "," + std::to_string(d.doneVersion) + ",";
}

// Reads up to three parts and leaves the rest at 0: "3,12" gives 3, 12 and 0, and an empty text
// gives three zeros.
RatePopData RatePopAd::ParseRatePopData(const std::string& text) {
    int values[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        std::size_t comma = text.find(',', start);
        std::string_view part =
            std::string_view(text).substr(start, comma == std::string::npos ? text.npos : comma - start);
        int v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // A part counts only if all of it is a number that fits an int, so "7a" reads as 0 and not
        // as 7.
        values[i] = ec == std::errc() && p == part.data() + part.size() ? v : 0;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return {values[0], values[1], values[2]};
}

RatePopData RatePopAd::LoadRatePopData(const RatePopAdConfig& config) {
    return ParseRatePopData(engine::Settings::GetString(kKeyPrefix + config.id, ""));
}

void RatePopAd::SaveRatePopData(const RatePopData& data, const RatePopAdConfig& config) {
    engine::Settings::SetString(kKeyPrefix + config.id, FormatRatePopData(data));
    engine::Settings::Save();
}

void RatePopAd::Awake() {
    // The first live instance keeps the place; a second one neither replaces it nor touches the
    // hook.
    if (Instance && Instance.Get() != this) return;
    Instance = this;
    RoundServices::checkRatePopups = [] { CheckRatePopups(); };
}

void RatePopAd::OnDestroy() {
    // Only the installed instance takes the hook down, so destroying a second one leaves the
    // schedule working.
    if (Instance.Get() != this) return;
    Instance.Reset();
    RoundServices::checkRatePopups = nullptr;
}

void RatePopAd::CheckRatePopups() {
    if (auto* self = Instance.Get()) self->Check();
}

void RatePopAd::Check() {
    const int play = GlobalHelper::GetPlayTimes();
    auto& resetThisRun = statics_.dailyCountsReset;
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        RatePopAdConfig& c = configs[static_cast<std::size_t>(i)];
        if (!c.enable) continue;
        RatePopData d = LoadRatePopData(c);
        // For version 2 a stored -2 switches the entry off, while -1 from version 1 does not, so
        // raising the version brings the pop-up back. The switch is in memory only; the next run
        // decides again from the stored numbers.
        if (d.doneVersion <= -c.version) {
            c.enable = false;
            continue;
        }
        // A daily entry counts its showings from 0 in each run; the new count is stored at once, shown or not.
        if (c.popDaily && std::find(resetThisRun.begin(), resetThisRun.end(), c.id) == resetThisRun.end()) {
            resetThisRun.push_back(c.id);
            // Only the showings restart. The last play and the followed version are kept, so the
            // spacing between showings also holds across runs.
            d.shown = 0;
            SaveRatePopData(d, c);
        }
        if (d.shown >= c.popTriggerTotal) {
            c.enable = false;
            continue;
        }
        if (play <= c.popTriggerFrom) continue;
        // A last play of 0 means not shown yet, so no spacing applies. With a last showing at 10
        // and a spacing of 5, play 14 is skipped and play 15 is due.
        if (d.lastPlay != 0 && play < d.lastPlay + c.popTriggerFps) continue;
        ShowRatePopup(i);
        d.shown += 1;
        d.lastPlay = play;
        SaveRatePopData(d, c);
    }
}

void RatePopAd::ShowRatePopup(int index) {
    if (index < 0 || index >= static_cast<int>(configs.size())) return;
    RatePopAdConfig& c = configs[static_cast<std::size_t>(index)];
    if (!c.popPrefab.IsSet()) return;
    if (c.isStoreRate && c.urls.empty() && TavikGlobalConfig::Instance) {
        const auto& store = TavikGlobalConfig::Current().storeUrls;
        // At most the first two store links are copied, and they stay in the entry, so later
        // showings find them there.
        c.urls.assign(store.begin(),
                      store.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, store.size())));
    }
    if (c.urls.empty()) return;
    bool android = engine::platform::PlatformProfile::Current() == engine::platform::Platform::PhoneA;
    // The second link is for the PhoneA platform and the first for the others; a single link
    // serves both.
    const std::string& link = android && c.urls.size() >= 2 ? c.urls[1] : c.urls[0];
    engine::SceneObject* popup = c.popPrefab.Instantiate(&gameObject());
    auto* click = popup ? popup->GetComponent<RatePopAdClick>() : nullptr;
    if (!click) return;
    click->link = link;
    click->config = c;
    engine::log::Info("rate-us pop-up {} shown", c.id);
}

void RatePopAdClick::Start() {
    for (auto& b : linkButtons)
        if (auto* button = b.Get()) button->onClick.AddListener(*this, [this] { OnClick(); });
    engine::SceneObject* p = panel.Get();
    auto* rect = p ? p->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Kinds 0 to 3 move one coordinate 1024 units out before the slide, and 4 starts from the
    // panel's own position. All five end at anchored position zero, whatever position the template
    // had.
    if (introKind >= 0 && introKind <= 4) {
        glm::vec2 from = rect->AnchoredPosition();
        const float d = 1024.0f;
        if (introKind == 0) from.y = d;
        if (introKind == 1) from.x = d;
        if (introKind == 2) from.y = -d;
        if (introKind == 3) from.x = -d;
        rect->SetAnchoredPosition(from);
        engine::tween::MoveAnchored(*rect, {0, 0}, 0.5f);
    } else if (introKind == 5) {
        p->transform().SetLocalScale(glm::vec3(0.0f));
        engine::tween::Scale(*p, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutExpo);
    }
}

void RatePopAdClick::OnClick() {
    if (closing_) return;  // a second press while it closes opens nothing twice
    closing_ = true;
    // A link shorter than two characters is not opened or remembered, but the pop-up still closes.
    if (link.size() >= 2) {
        engine::log::Info("rate-us pop-up {}: link followed", config.id);
        engine::platform::Links().OpenLink(link);
        if (rememberRating) {
            // The counters are loaded afresh because Check() saves the new showing after this
            // pop-up is created; only the version is changed, so that count is kept.
            RatePopData d = RatePopAd::LoadRatePopData(config);
            d.doneVersion = -config.version;
            RatePopAd::SaveRatePopData(d, config);
        }
    }
    engine::Eng().DestroyAfter(&gameObject(), kLinkCloseSeconds);
}

void RatePopAdClick::ButtonDestroySelf() {
    // OnClick() uses the same flag, so whichever press comes first decides how the pop-up closes,
    // and a link press during the closing is ignored.
    if (closing_) return;
    closing_ = true;
    engine::Eng().DestroyAfter(&gameObject(), kCloseSeconds);
}

}  // namespace Qarv
