#pragma once
// The runner mode's tuning and templates, set on one component in the level content. The mode checks them when
// it starts (see GameSmashCoin::CheckConfig).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Qarv {

class GameSmashCoinCnf;

struct GameSmashCoinCnfStatics {
    engine::Ref<GameSmashCoinCnf> Instance;

    bool operator==(const GameSmashCoinCnfStatics&) const = default;
};

class GameSmashCoinCnf : public engine::Component {
    static inline GameSmashCoinCnfStatics statics_;

public:
    // Effect slots.
    static constexpr int kDeadlyHitEffect = 0;
    static constexpr int kWonCollectEffect = 1;
    static constexpr int kTapEffect = 2;
    // Marker slots.
    static constexpr int kTargetMarker = 0;
    static constexpr int kBestMarker = 1;
    static constexpr int kHighScoreMarker = 2;

    static inline engine::Ref<GameSmashCoinCnf>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = GameSmashCoinCnfStatics{}; }
    // The class-wide state as one value, to compare with a fresh GameSmashCoinCnfStatics.
    static const GameSmashCoinCnfStatics& Statics() { return statics_; }

    engine::Template segmentTemplate;       // one segment (a MapManager)
    std::vector<engine::Template> effects;  // deadly hit, collect after the win, tap
    float tapForce = 0.0f;                  // newtons of one tap's push
    glm::vec2 speedRange{0.0f};             // x the runner's lowest speed, y its highest
    float minSpin = 0.0f;                   // radians per second about y, restored after a tap
    std::vector<engine::Template> propTemplates;
    float propChance = 0.0f;                        // a segment carries a prop when its draw in [0, 10) is below this
    std::vector<engine::Template> markerTemplates;  // target reached, best passed, high score passed

    void Awake() override { Instance = this; }
};

}  // namespace Qarv
