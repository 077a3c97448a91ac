#pragma once
// Every step with which the store changes a file on disk (creating, writing, flushing, renaming) is announced here
// just before it happens. Nothing listens in the game; crash tests install an observer that ends the process at a
// chosen step, to show that a crash between any two steps leaves data the next start can use.
#include <string_view>

namespace engine {

enum class DiskStep { Create, Write, Truncate, Sync, Rename, SyncFolder, Remove };

using DiskStepObserver = void (*)(DiskStep step, std::string_view file);

// Installs the observer (nullptr removes it). Not thread-safe: set it before the steps it should see.
void SetDiskStepObserver(DiskStepObserver observer);
void AnnounceDiskStep(DiskStep step, std::string_view file);

}  // namespace engine
