#pragma once
// The single calls level play and the result panel make into services other parts of the game provide: the
// gift check and the rate-us pop-ups, which install their call when they start (while a call is empty the
// service is not there: the request is logged as not available, one line each time, and nothing happens), and
// the leaderboards and the cloud copy of the progress, which go to the games service façade.
#include <functional>

#include "game/state/Callback.h"

namespace Qarv {

struct RoundServicesStatics {
    // The gift controller's check that answers only once per run: true when a gift waits to be collected. Empty
    // while there is no gift controller.
    Callback<bool()> giftDue;
    // The rate-us scheduler checks its pop-ups (a result panel opened).
    Callback<void()> checkRatePopups;

    bool operator==(const RoundServicesStatics&) const = default;
};

class RoundServices {
    static inline RoundServicesStatics statics_;

public:
    static inline std::function<bool()>& giftDue = statics_.giftDue;
    static inline std::function<void()>& checkRatePopups = statics_.checkRatePopups;

    static void Reset() { statics_ = RoundServicesStatics{}; }
    // The class-wide state as one value, to compare with a fresh RoundServicesStatics.
    static const RoundServicesStatics& Statics() { return statics_; }
    // False without a gift controller.
    static bool GiftDue();
    static void CheckRatePopups();
    // Reports a score to the leaderboard of that index (GlobalMarketHelper).
    static void ReportScore(int leaderboard, int score);
    // Sends one piece of progress to the cloud copy: 0 the unlocked sticks, 1 the highest world, 2 the levels
    // (GlobalGameHelper).
    static void PushCloudProgress(int kind);
};

}  // namespace Qarv
