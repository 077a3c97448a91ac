#pragma once
// The one reset of the game's class-wide state: every *Statics of the managers, screens and the round back to
// its initial values, every call another part installs emptied, and every seam (sounds, race, panels, session,
// the choice and store screens) back to its absent default. Tests call it before and after each case and where
// they start a new run of the game in the same process. The game itself has no call for it: a run starts with
// its process, and class-wide state outlives every scene switch by design. It sits in the highest game folder so
// that it reaches every lower one; class-wide state added anywhere in the game is added here.
//
// The engine's own class-wide state (the engine, input, settings, platform services) is not the game's and is
// reset by the engine.
void ResetClassWideState();
