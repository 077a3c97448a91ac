#pragma once
// Finds the asset folder beside the running executable and sets it for the game. When there is none, prints one
// line naming the folder looked for to stderr and returns false; the driver then exits with 1.
bool UseAssetsBesideExecutable();
