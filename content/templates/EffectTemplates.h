#pragma once
// Short-lived effects: the burst shown where the runner hits or collects something, the "+N" that rises over
// the in-round layer when coins are won, and the earned-coins pop-up (a coin and "+N" that bounce in and slide
// off the top, drawn over every panel of the canvas it is put in). All remove themselves.
namespace content {

inline constexpr const char* kHitParticleTemplate = "Qarv/Prefabs/HitParticle";
inline constexpr const char* kCoinPopupTemplate = "Qarv/Prefabs/CoinPopup";
inline constexpr const char* kEarnedCoinsTemplate = "Qarv/Prefabs/EarnedCoins";
// The earned-coins pop-up draws at this sort order, over the canvases of the scenes (0) and the gift panel.
inline constexpr int kEarnedCoinsSortOrder = 50;

void RegisterEffectTemplates();

}  // namespace content
