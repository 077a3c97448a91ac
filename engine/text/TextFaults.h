#pragma once
// Where the text functions report a fault in a text that came from data (a malformed format text). The text layer
// sits below the engine's log, so the log installs itself here when the program starts; until then, and in a
// program without the log, reports go to standard error. Safe to call from any thread.
#include <string_view>

namespace engine::text {

using FaultReporter = void (*)(std::string_view message);

// Sends every later report to `reporter`; nullptr sends them to standard error again.
void SetFaultReporter(FaultReporter reporter);
void ReportFault(std::string_view message);

}  // namespace engine::text
