/*
 * Keeps the coin total and the play counter, runs the start-up sequence and offers small time,
 * pointer and number helpers. Both counters are class-wide caches over the stored settings: a
 * negative cache is read from the store on first use, and each change is written back and saved at
 * once. That lets the static calls work before Start has run. The component instance adds the coin
 * multiplier and the interstitial switch, which are skipped while there is no instance.
 */
#include "game/state/GlobalHelper.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/core/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "engine/ui/PointerOverUi.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/KeepFirstInstance.h"
#include "game/state/TavikGlobalConfig.h"

using engine::Settings;

namespace {

// Adds in 64 bits and clamps to the int range, so a total at its maximum stays there instead of
// wrapping to a negative number.
int SaturatingAdd(int a, long long b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

void GlobalHelper::ResetStatics() { statics_ = GlobalHelperStatics{}; }

void GlobalHelper::Awake() { ClaimFirstInstance(Instance, *this); }

void GlobalHelper::Start() {
    // 1. the progress-file path
    levelFilePath = FullLevelFilePath();
    // 2. create the progress file or check it against its digest
    EnsureLevelFile();
    // 3. the ad-free flag; the multiplier is a reward of the ad-free game only
    adDisabled = Settings::GetInt(kAdDisabledKey, 0);
    if (coinMultiplier < 1) coinMultiplier = 1;
    if (adDisabled <= 0) coinMultiplier = 1;
    // 4. the counters
    GetPlayTimes();
    // Back to "no round counted", so the next CountPlay sets the phase of the cycle anew.
    interstitialCycle = -1;
    coins = Settings::GetInt(kCoinsKey, 0);
    // 5. the advertising service
    StartAdverts();
}

void GlobalHelper::Update() { ReclaimEmptyInstance(Instance, *this); }

int GlobalHelper::GetCoins() {
    // A total spent below 0 looks like an unread cache and is read again on each call. That gives
    // the same number, because AddCoins stores every change.
    if (coins < 0) coins = Settings::GetInt(kCoinsKey, 0);
    return coins;
}

void GlobalHelper::AddCoins(int n) {
    if (n == 0) return;
    long long gain = n;
    // Applies to gains alone: with a multiplier of 3, +10 becomes +30 while -50 stays -50.
    if (Instance && n > 0 && Instance->coinMultiplier > 1) gain *= Instance->coinMultiplier;
    coins = SaturatingAdd(GetCoins(), gain);
    Settings::SetInt(kCoinsKey, coins);
    Settings::Save();
}

int GlobalHelper::GetPlayTimes() {
    if (playTimes < 0) playTimes = Settings::GetInt(kPlayTimesKey, 0);
    return playTimes;
}

void GlobalHelper::CountPlay() {
    playTimes = SaturatingAdd(GetPlayTimes(), 1);
    // The phase is taken once, while the cycle is still -1, and from the play counter already
    // raised above. For play 7 and a period of 3 it becomes 7 % 3 = 1, and the increment below
    // makes it 2.
    if (Instance && Instance->interstitialCycleOn && interstitialCycle == -1) {
        int period = TavikGlobalConfig::InterstitialPeriod();
        // A period of 0 or less has no phase; the counter then just counts rounds from here.
        if (period > 0) interstitialCycle = playTimes % period;
    }
    interstitialCycle = SaturatingAdd(interstitialCycle, 1);
    Settings::SetInt(kPlayTimesKey, playTimes);
    Settings::Save();
}

bool GlobalHelper::IsApplePlatform() {
    auto platform = engine::platform::PlatformProfile::Current();
    return platform == engine::platform::Platform::PhoneB || platform == engine::platform::Platform::DesktopB;
}

std::int64_t GlobalHelper::UnixTimeSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::platform::Clock::Now().time_since_epoch()).count();
}

float GlobalHelper::WrapToPeriod(float x, float period, int direction) {
    // Rounding down, not toward zero, brings negative input into the period: -30 with period 360
    // becomes 330, which direction -1 then turns back into -30.
    x -= std::floor(x / period) * period;
    if (direction == -1 && x > 0) return x - period;
    if (direction == 1 && x < 0) return x + period;
    return x;
}

bool GlobalHelper::IsPointerOverUI() {
    if (engine::ui::IsPointerOverUI()) return true;
    for (const auto& touch : engine::Input::Touches())
        if (engine::ui::IsTouchOverUI(touch.fingerId)) return true;
    return false;
}

std::string GlobalHelper::FullLevelFilePath() {
    std::filesystem::path path(levelFilePath);
    // A path that is already absolute is returned unchanged, so running the start-up again does
    // not prepend the data folder twice.
    if (path.is_absolute()) return levelFilePath;
    return (engine::DataFolder::Path() / path).string();
}
