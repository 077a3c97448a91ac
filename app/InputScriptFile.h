#pragma once
#include <optional>
#include <string>

#include "engine/core/InputScript.h"

// Reads and parses the --input script for either driver. On an unreadable or malformed file prints the reason
// (with the line) to stderr and returns false; the driver then exits with 2.
bool LoadInputScript(const std::string& path, std::optional<engine::InputScriptPlayer>& player);
