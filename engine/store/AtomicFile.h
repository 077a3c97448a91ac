#pragma once
// Files the game writes itself are replaced atomically: the new content goes to a temporary file beside the
// target, is flushed to disk, renamed over the target, and the folder is flushed, so a crash leaves either the
// old or the new file, never a torn one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Returns false (and fills `error`) when any step fails; the target is then unchanged.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content, std::string* error = nullptr);
// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
