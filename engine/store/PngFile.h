#pragma once
// A picture written as a PNG file, replaced atomically like every file the game writes (see AtomicFile.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// `rgba` holds width x height pixels, 4 bytes each, top row first. False (with the reason in `error`) when the
// picture is malformed or the file cannot be written; the target is then unchanged.
bool WritePngFile(const std::filesystem::path& target, int width, int height, const std::vector<std::uint8_t>& rgba,
                  std::string* error = nullptr);

}  // namespace engine
