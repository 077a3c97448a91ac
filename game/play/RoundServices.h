#pragma once
// The single calls level play and the result panel make into services other parts of the game provide: the
// gift check, the rate-us pop-ups, the leaderboards and the cloud copy of the progress. Each service installs its
// call when it starts; while a call is empty the service is not there: the request is logged as not available
// (one line each time) and nothing happens.
#include <functional>

namespace Qarv {

struct RoundServices {
    // The gift controller's check that answers only once per run: true when a gift waits to be collected. Empty
    // while there is no gift controller.
    static inline std::function<bool()> giftDue;
    // The rate-us scheduler checks its pop-ups (a result panel opened).
    static inline std::function<void()> checkRatePopups;
    // Reports a score to the leaderboard of that index.
    static inline std::function<void(int leaderboard, int score)> reportScore;
    // Sends one piece of progress to the cloud copy: 0 the unlocked sticks, 1 the highest world, 2 the levels.
    static inline std::function<void(int kind)> pushCloudProgress;

    static void Reset() {
        giftDue = nullptr;
        checkRatePopups = nullptr;
        reportScore = nullptr;
        pushCloudProgress = nullptr;
    }
    // False without a gift controller.
    static bool GiftDue();
    static void CheckRatePopups();
    static void ReportScore(int leaderboard, int score);
    static void PushCloudProgress(int kind);
};

}  // namespace Qarv
