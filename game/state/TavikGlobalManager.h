#pragma once
// A persistent object with no state of its own: it keeps the first instance and counts the busy frames down.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TavikGlobalManager;

struct TavikGlobalManagerStatics {
    engine::Ref<TavikGlobalManager> Instance;

    bool operator==(const TavikGlobalManagerStatics&) const = default;
};

class TavikGlobalManager : public engine::Component {
    static inline TavikGlobalManagerStatics statics_;

public:
    static inline engine::Ref<TavikGlobalManager>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = TavikGlobalManagerStatics{}; }
    // The class-wide state as one value, to compare with a fresh TavikGlobalManagerStatics.
    static const TavikGlobalManagerStatics& Statics() { return statics_; }

    // Unlike the other managers it registers only when it wakes.
    void Awake() override;
    // GlobalGameHelper::busyFrames goes down by one while above 0 (GlobalGameHelper lowers it too).
    void Update() override;
};
