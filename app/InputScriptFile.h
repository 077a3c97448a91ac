#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/InputScript.h"

// A script longer than this is refused rather than read.
inline constexpr std::size_t kMaxInputScriptBytes = 16u * 1024u * 1024u;

// Reads and parses the --input script for either driver. On a missing, unreadable or malformed file, one that is
// not a regular file or is longer than kMaxInputScriptBytes, prints the reason (with the line) to stderr and
// returns false; the driver then exits with 2.
bool LoadInputScript(const std::string& path, std::optional<engine::InputScriptPlayer>& player);
