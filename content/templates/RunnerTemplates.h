#pragma once
// Object templates of the runner worlds: the level content with the mode, one course segment, the coin and the
// three props, the marker lines and the mode's effects.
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

// Registers the templates above. Segments take their meshes and colours from the registered media when built.
void RegisterRunnerTemplates();

}  // namespace content
