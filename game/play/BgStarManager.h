#pragma once
// The background stars: one object that lives on across scene loads. The first one to wake is the instance and
// is kept; a later one is destroyed at once when a kept object of its name is already in the shared object list
// (GlobalHelper::sharedObjects), and kept beside the first one otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BgStarManager;

struct BgStarManagerStatics {
    engine::Ref<BgStarManager> Instance;
    bool operator==(const BgStarManagerStatics&) const = default;
};

class BgStarManager : public engine::Component {
    static inline BgStarManagerStatics statics_;

public:
    static inline engine::Ref<BgStarManager>& Instance = statics_.Instance;

    void Awake() override;
    void Update() override;

    static void ResetStatics() { statics_ = BgStarManagerStatics{}; }
    static const BgStarManagerStatics& Statics() { return statics_; }

private:
    void KeepAndShare();
};
