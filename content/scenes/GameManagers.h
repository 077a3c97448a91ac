#pragma once
// The long-lived managers every scene of the game carries. The first copy of each is kept across scene loads;
// the copies that arrive with a later scene remove themselves.
namespace content {

class Node;

void AddGameManagers();
// The frame-rate label in the bottom-left corner of a scene's canvas; it removes itself unless the run asked
// for it (SceneOptions::showFrameRate).
void AddFrameRateLabel(Node canvas);

}  // namespace content
