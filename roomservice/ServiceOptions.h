/*
 * Carries the parsed settings from the command line to the program's start.
 */
#pragma once
// Command-line options of tavik-roomservice.
#include <optional>
#include <string>

#include "game/net/Endpoint.h"

namespace roomservice {

struct ServiceOptions {
    net::Endpoint listen{0x7f000001, 40000};
    bool help = false;
};

std::optional<ServiceOptions> ParseServiceOptions(int argc, char** argv, std::string* error);
const char* ServiceUsage();

}  // namespace roomservice
