#include "game/play/RoundServices.h"

#include "engine/core/Log.h"

namespace Qarv {
namespace {

const char* CloudPieceName(int kind) {
    switch (kind) {
        case 0: return "the unlocked sticks";
        case 1: return "the highest world";
        case 2: return "the levels";
        default: return "an unknown piece";
    }
}

}  // namespace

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

void RoundServices::ReportScore(int leaderboard, int score) {
    if (!reportScore) {
        engine::log::Info("leaderboards not available: score {} for leaderboard {} dropped", score, leaderboard);
        return;
    }
    reportScore(leaderboard, score);
}

void RoundServices::PushCloudProgress(int kind) {
    if (!pushCloudProgress) {
        engine::log::Info("cloud progress not available: {} stay on this device", CloudPieceName(kind));
        return;
    }
    pushCloudProgress(kind);
}

}  // namespace Qarv
