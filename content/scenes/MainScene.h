#pragma once
// The main scene, where level play runs: the round controller, the in-level panels and the world list.
namespace content {

inline constexpr const char* kMainSceneName = "MainScene";

void RegisterMainScene();

}  // namespace content
