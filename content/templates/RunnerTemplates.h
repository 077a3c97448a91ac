#pragma once
// Object templates of the runner worlds: the level content with the mode, one course segment, the coin and the
// three props, the marker lines, the effects, the stick holder and the first stick figure.
namespace content {

inline constexpr const char* kRunnerLevelTemplate = "Qarv/Prefabs/SmashCoin/Level";
inline constexpr const char* kSegmentTemplate = "Qarv/Prefabs/SmashCoin/Segment";
inline constexpr const char* kPropTemplates[] = {"Qarv/Prefabs/SmashCoin/Prop_Small", "Qarv/Prefabs/SmashCoin/Prop_Big",
                                                 "Qarv/Prefabs/SmashCoin/Prop_Slow"};
inline constexpr const char* kMarkerTemplates[] = {"Qarv/Prefabs/SmashCoin/Marker_Target",
                                                   "Qarv/Prefabs/SmashCoin/Marker_Best",
                                                   "Qarv/Prefabs/SmashCoin/Marker_HighScore"};
inline constexpr const char* kEffectTemplates[] = {"Qarv/Prefabs/SmashCoin/Effect_DeadlyHit",
                                                   "Qarv/Prefabs/SmashCoin/Effect_WonCollect",
                                                   "Qarv/Prefabs/SmashCoin/Effect_Tap"};
inline constexpr const char* kHitParticleTemplate = "Qarv/Prefabs/HitParticles";
inline constexpr const char* kStickHolderTemplate = "Qarv/Prefabs/StickHolder";
inline constexpr const char* kFirstStickTemplate = "3rd/Stick/Stick_0";

// Registers the templates above. The ring meshes and colour materials must be registered first.
void RegisterRunnerTemplates();
void RegisterStickTemplates();

}  // namespace content
