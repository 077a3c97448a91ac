#include "game/play/RoundServices.h"

#include "engine/core/Log.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalMarketHelper.h"

namespace Qarv {

// A round runs these on its own, without a press, so their absence is news rather than a warning.
bool RoundServices::GiftDue() {
    if (!giftDue) {
        engine::log::Info("gifts not available: no gift to collect");
        return false;
    }
    return giftDue();
}

void RoundServices::CheckRatePopups() {
    if (!checkRatePopups) {
        engine::log::Info("rate-us pop-ups not available");
        return;
    }
    checkRatePopups();
}

void RoundServices::ReportScore(int leaderboard, int score) { GlobalMarketHelper::ReportScore(leaderboard, score); }

void RoundServices::PushCloudProgress(int kind) { GlobalGameHelper::PushCloudProgress(kind); }

}  // namespace Qarv
