#include "engine/text/TextFaults.h"

#include <atomic>
#include <cstdio>

namespace engine::text {
namespace {

std::atomic<FaultReporter> reporter{nullptr};  // constant-initialised, so it is ready before any static object

}  // namespace

void SetFaultReporter(FaultReporter r) { reporter.store(r); }

void ReportFault(std::string_view message) {
    if (FaultReporter r = reporter.load()) {
        r(message);
        return;
    }
    std::fprintf(stderr, "[warning] %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine::text
