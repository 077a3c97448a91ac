#pragma once
// What a rewarded video pays, by the scene it ended in and the kind it was shown for (0 continue the lost round,
// 1 coins in the main scene, 2 hints, 3 gift coins; any kind pays coins on the character and level choice
// screens). GlobalHelper settles the sound, the interstitial cycle and the next fetch itself and asks here for
// the rest, exactly once per shown video. The screens install the real table; until then the absent one logs the
// reward as not available and pays nothing.
#include <string>

class AdRewards {
public:
    virtual ~AdRewards() = default;
    // A video of `kind` ended in `scene` with `result` (1 complete, 0 incomplete).
    virtual void Pay(const std::string& scene, int kind, int result) = 0;

    // The table in use; never null.
    static AdRewards& Current();
    // Installs a table the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(AdRewards* rewards);
};

class AbsentAdRewards final : public AdRewards {
public:
    void Pay(const std::string& scene, int kind, int result) override;
};
