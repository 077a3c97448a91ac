// Feeds arbitrary bytes to the headless driver's input-script reader, then replays what it accepts into the input
// queue. A script is refused with the number of a line it has, or accepted as events sorted by time, with finite
// non-negative times and coordinates inside the bounds the reader promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScriptError error;
    auto entries = engine::ParseInputScript(text, &error);
    if (!entries) {
        std::size_t lines = 0;
        for (char c : text) lines += c == '\n';
        if (error.line < 1 || static_cast<std::size_t>(error.line) > lines + 1 || error.message.empty()) std::abort();
        return 0;
    }

    double last = 0;
    for (const auto& e : *entries) {
        if (!std::isfinite(e.time) || e.time < last) std::abort();
        last = e.time;
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || std::abs(e.x) > 1e6f || std::abs(e.y) > 1e6f) std::abort();
        if (e.kind == engine::ScriptedInput::Kind::Text && e.text.empty()) std::abort();
        if (e.kind == engine::ScriptedInput::Kind::Key && e.key == engine::Key::Unknown) std::abort();
    }

    // Replays the whole script in a few frames: every entry falls due, and the releases follow a frame later.
    engine::Input::Reset();
    engine::InputScriptPlayer player(std::move(*entries));
    constexpr double kEnd = std::numeric_limits<double>::max();
    for (double now : {0.0, 1.0, kEnd, kEnd}) {
        player.Feed(now, 960);
        engine::Input::Sample();
    }
    if (!player.Finished()) std::abort();
    engine::Input::Reset();
    return 0;
}
