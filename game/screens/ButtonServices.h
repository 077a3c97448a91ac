#pragma once
// The single calls the buttons make into services other parts of the game provide: a rewarded video that pays a
// reward kind (installed by the advert rewards when they start; while it is empty the request is logged as not
// available and nothing happens), and the merge of the cloud copy of the progress into the local one.
#include <functional>

#include "game/state/Callback.h"

struct ButtonServicesStatics {
    // Shows a rewarded video whose reward is `kind` (0 continue the round, 1 coins, 2 hints, 3 gift coins).
    Callback<void(int kind)> showRewardedVideo;

    bool operator==(const ButtonServicesStatics&) const = default;
};

class ButtonServices {
    static inline ButtonServicesStatics statics_;

public:
    static inline std::function<void(int kind)>& showRewardedVideo = statics_.showRewardedVideo;

    static void Reset() { statics_ = ButtonServicesStatics{}; }
    // The class-wide state as one value, to compare with a fresh ButtonServicesStatics.
    static const ButtonServicesStatics& Statics() { return statics_; }
    // False, with a log line, when no rewarded video can be shown this way.
    static bool ShowRewardedVideo(int kind);
    static void MergeCloudProgress();
};
