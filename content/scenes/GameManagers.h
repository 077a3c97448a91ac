#pragma once
// The long-lived managers every scene of the game carries. The first copy of each is kept across scene loads;
// the copies that arrive with a later scene remove themselves.
namespace content {

void AddGameManagers();

}  // namespace content
