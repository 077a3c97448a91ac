/*
 * Passes each announced step, on the caller's thread, to one process-wide observer if set.
 */
#include "engine/store/DiskSteps.h"

namespace engine {
namespace {
DiskStepObserver observer = nullptr;
}  // namespace

void SetDiskStepObserver(DiskStepObserver o) { observer = o; }

void AnnounceDiskStep(DiskStep step, std::string_view file) {
    if (observer) observer(step, file);
}

}  // namespace engine
