/*
 * Passes a request for a rewarded video to the installed callback, and a cloud merge straight on
 * to GlobalGameHelper.
 */
#include "game/screens/ButtonServices.h"

#include "engine/core/Log.h"
#include "game/state/GlobalGameHelper.h"

bool ButtonServices::ShowRewardedVideo(int kind) {
    if (!showRewardedVideo) {
        engine::log::Warn("rewarded videos not available (reward {})", kind);
        return false;
    }
    showRewardedVideo(kind);
    return true;
}

void ButtonServices::MergeCloudProgress() { GlobalGameHelper::MergeCloudProgress(); }
