#pragma once
#include <string>

// Takes the data folder for this run (the --data-dir folder, else the default): claims it against other running
// games, opens its log, removes what an interrupted save left, and opens the stored settings. Returns 0, or the
// process exit code when the game must stop (1: another game uses the folder; the reason is on stderr).
int OpenDataFolder(const std::string& dataDir);
