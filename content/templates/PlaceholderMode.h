#pragma once
// A stand-in game mode for the placeholder worlds, until the real modes arrive: each tap pushes the player's
// figure forward and scores a point, the figure slides back when left alone, and the round is lost when it falls
// too far behind the follow camera. It uses the round controller's own rules for all of that (SpawnStick,
// FollowStickCamera, the target), so a round plays from its first tap to its result.
#include "game/play/GamePacker.h"

namespace content {

class PlaceholderMode : public Qarv::GamePacker {
public:
    float tapSpeed = 9.0f;       // forward speed a tap gives, units per second
    float slowDown = 8.0f;       // units per second squared
    float slideBackSpeed = 1.0f; // the figure never drifts back faster than this

    void Start() override;
    void Update() override;
    void OnRestart();
    void OnContinue();

private:
    float speed_ = 0.0f;
};

}  // namespace content
