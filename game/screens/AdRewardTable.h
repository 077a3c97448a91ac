#pragma once
// The rewards of rewarded videos by scene and kind, and the buttons' way to show such a video. It sits on the
// global helper's object, so it lives as long as the game's managers; while it lives it is the installed
// AdRewards and ButtonServices::showRewardedVideo.
//
//   "MainScene"  kind 0 complete: the lost round continues; incomplete: the result panel again
//                kind 1 complete: the video's coins; kind 2: the video's hints; kind 3: the gift panel's coins
//   "StickScene", "LevelScene"  any kind, complete: the offer goes and the video's coins are paid
//   anything else: nothing
#include <string>

#include "engine/core/Component.h"
#include "game/state/AdRewards.h"

class AdRewardTable : public engine::Component, public AdRewards {
public:
    void Start() override;
    void OnDestroy() override;

    void Pay(const std::string& scene, int kind, int result) override;

private:
    bool installed_ = false;
};
