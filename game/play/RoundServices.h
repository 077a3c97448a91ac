#pragma once
// The single calls level play and the result panel make into services other parts of the game provide: the
// gift check, the rate-us pop-ups, the leaderboards and the cloud copy of the progress. Each service installs its
// call when it starts; while a call is empty the service is not there: the request is logged as not available
// (one line each time) and nothing happens.
#include <functional>

#include "game/state/Callback.h"

namespace Qarv {

struct RoundServicesStatics {
    // The gift controller's check that answers only once per run: true when a gift waits to be collected. Empty
    // while there is no gift controller.
    Callback<bool()> giftDue;
    // The rate-us scheduler checks its pop-ups (a result panel opened).
    Callback<void()> checkRatePopups;
    // Reports a score to the leaderboard of that index.
    Callback<void(int leaderboard, int score)> reportScore;
    // Sends one piece of progress to the cloud copy: 0 the unlocked sticks, 1 the highest world, 2 the levels.
    Callback<void(int kind)> pushCloudProgress;

    bool operator==(const RoundServicesStatics&) const = default;
};

class RoundServices {
    static inline RoundServicesStatics statics_;

public:
    static inline std::function<bool()>& giftDue = statics_.giftDue;
    static inline std::function<void()>& checkRatePopups = statics_.checkRatePopups;
    static inline std::function<void(int leaderboard, int score)>& reportScore = statics_.reportScore;
    static inline std::function<void(int kind)>& pushCloudProgress = statics_.pushCloudProgress;

    static void Reset() { statics_ = RoundServicesStatics{}; }
    // The class-wide state as one value, to compare with a fresh RoundServicesStatics.
    static const RoundServicesStatics& Statics() { return statics_; }
    // False without a gift controller.
    static bool GiftDue();
    static void CheckRatePopups();
    static void ReportScore(int leaderboard, int score);
    static void PushCloudProgress(int kind);
};

}  // namespace Qarv
