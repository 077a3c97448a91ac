#pragma once
// Files the game writes itself are replaced atomically: the new content goes to a temporary file beside the
// target ("<target>.tmp.<process id>"), is flushed to disk, renamed over the target, and the folder is flushed, so
// a crash leaves either the old or the new file, never a torn one.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Returns false (and fills `error`) when any step fails; the target is then unchanged.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content, std::string* error = nullptr);

// Removes the temporary files a killed process left in `folder` (not in its subfolders), each with a log line, and
// returns how many went. Only the holder of the folder calls it, at start, when no other process can be writing
// there; the temporaries of this process are kept.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace engine
