#pragma once
// The headless driver's input script: one event per line, replayed at its time on the game clock.
//
//   # comment
//   0.50 tap 270 480        press and, one frame later, release the primary pointer
//   1.00 press 270 480      press / release / move the primary pointer
//   1.20 release 270 480
//   2.00 key escape         press and release a key (escape, return, backspace, space, tab, left, right, up, down)
//   2.50 text hello         type text
//
// Times are seconds (non-negative, non-decreasing is not required). Coordinates are pixels with the origin at the
// top-left of the screen, as in a screenshot; they are converted to the engine's bottom-left origin on replay.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

struct ScriptedInput {
    double time = 0;
    enum class Kind { Tap, Press, Release, Move, Key, Text } kind = Kind::Tap;
    float x = 0, y = 0;
    Key key = Key::Unknown;
    std::string text;
};

struct InputScriptError {
    int line = 0;
    std::string message;
};

// Parses a whole script. On the first malformed line returns nullopt and fills `error`.
std::optional<std::vector<ScriptedInput>> ParseInputScript(std::string_view text, InputScriptError* error);

// Plays a parsed script into Input as the game clock passes each entry's time.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptedInput> entries);
    // Pushes every entry due at `now` (and the releases of taps from the previous frame).
    void Feed(double now, int screenHeight);
    bool Finished() const { return next_ >= entries_.size() && pendingReleases_.empty() && pendingKeyUps_.empty(); }

private:
    std::vector<ScriptedInput> entries_;
    size_t next_ = 0;
    std::vector<InputEvent> pendingReleases_;
    std::vector<InputEvent> pendingKeyUps_;
};

}  // namespace engine
