#pragma once
// Short-lived effects: the burst shown where the runner hits or collects something, and the "+N" that rises over
// the in-round layer when coins are won. Both remove themselves.
namespace content {

inline constexpr const char* kHitParticleTemplate = "Qarv/Prefabs/HitParticle";
inline constexpr const char* kCoinPopupTemplate = "Qarv/Prefabs/CoinPopup";

void RegisterEffectTemplates();

}  // namespace content
