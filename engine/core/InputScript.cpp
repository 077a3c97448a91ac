/*
 * Turns a text script into timed entries, then plays them into Input frame by frame.
 * ParseInputScript checks one line at a time, gives up at the first bad one and returns the
 * entries sorted by time. InputScriptPlayer relies on that order: it walks forward through the
 * list and stops at the first entry still in the future. Taps and keys are split over two Feed
 * calls, the down in one and the up in the next, by way of two pending lists.
 */
#include "engine/core/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/text/StrictParse.h"

namespace engine {
namespace {

// The words are views into the caller's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // A line of blanks alone gets here with i equal to start. Without the test it would yield
        // an empty word, on which the parser's front() call is undefined.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<Key> KeyNamed(std::string_view w) {
    static const std::pair<std::string_view, Key> names[] = {
        {"escape", Key::Escape}, {"return", Key::Return}, {"backspace", Key::Backspace},
        {"space", Key::Space},   {"tab", Key::Tab},       {"left", Key::Left},
        {"right", Key::Right},   {"up", Key::Up},         {"down", Key::Down},
        {"f11", Key::F11},       {"0", Key::Digit0},      {"1", Key::Digit1},
        {"2", Key::Digit2},      {"3", Key::Digit3},      {"4", Key::Digit4},
        {"5", Key::Digit5},      {"6", Key::Digit6},      {"7", Key::Digit7},
        {"8", Key::Digit8},      {"9", Key::Digit9}};
    for (auto& [n, k] : names)
        if (n == w) return k;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptedInput>> ParseInputScript(std::string_view text, InputScriptError* error) {
    std::vector<ScriptedInput> out;
    int lineNo = 0;
    // Lines count from 1, since lineNo is raised before any check. With a null error the message
    // is dropped.
    auto fail = [&](std::string msg) -> std::optional<std::vector<ScriptedInput>> {
        if (error) *error = InputScriptError{lineNo, std::move(msg)};
        return std::nullopt;
    };
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline: substr(0, npos) then took all that was left, and the
        // empty view ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = Words(line);
        // A '#' marks a comment only at the start of the first word, so "1 text #a" still types
        // "#a".
        if (words.empty() || words[0].front() == '#') continue;
        if (words.size() < 2) return fail("expected '<seconds> <action> ...'");
        auto t = text::ParseDouble(words[0]);
        if (!t || *t < 0) return fail("the time must be a non-negative number of seconds");
        ScriptedInput in;
        in.time = *t;
        std::string_view action = words[1];
        if (action == "tap" || action == "press" || action == "release" || action == "move") {
            if (words.size() != 4) return fail(std::string(action) + " takes two coordinates");
            auto x = text::ParseDouble(words[2]);
            auto y = text::ParseDouble(words[3]);
            // Numbers beyond a million either way are refused too, with the same message.
            if (!x || !y || std::abs(*x) > 1e6 || std::abs(*y) > 1e6) return fail("coordinates must be numbers");
            in.x = static_cast<float>(*x);
            in.y = static_cast<float>(*y);
            in.kind = action == "tap"       ? ScriptedInput::Kind::Tap
                      : action == "press"   ? ScriptedInput::Kind::Press
                      : action == "release" ? ScriptedInput::Kind::Release
                                            : ScriptedInput::Kind::Move;
        } else if (action == "key") {
            if (words.size() != 3) return fail("key takes one key name");
            auto k = KeyNamed(words[2]);
            if (!k) return fail("unknown key '" + std::string(words[2]) + "'");
            in.kind = ScriptedInput::Kind::Key;
            in.key = *k;
        } else if (action == "text") {
            if (words.size() < 3) return fail("text takes the text to type");
            in.kind = ScriptedInput::Kind::Text;
            // From the third word to the end of the line, inner blanks kept. The word is a view into the line, so
            // its place is exact; searching for its text would stop at an earlier word that holds the same letters.
            size_t at = static_cast<size_t>(words[2].data() - line.data());
            in.text = std::string(line.substr(at));
        } else {
            return fail("unknown action '" + std::string(action) + "'");
        }
        out.push_back(std::move(in));
    }
    // Stable, so entries with equal times keep their script order: a press and a release both at
    // 1.00 are still played as written.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return out;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptedInput> entries) : entries_(std::move(entries)) {}

void InputScriptPlayer::Feed(double now, int screenHeight) {
    // Ups left from the previous call go out before the loop adds new ones; after it, a tap's down
    // and up would be queued in the same call.
    for (auto& e : pendingReleases_) Input::Push(e);
    pendingReleases_.clear();
    for (auto& e : pendingKeyUps_) Input::Push(e);
    pendingKeyUps_.clear();
    // The margin absorbs rounding in a summed clock: ten steps of 0.1 add up to just under 1.0,
    // yet an entry at 1.0 is still due then.
    while (next_ < entries_.size() && entries_[next_].time <= now + 1e-9) {
        const ScriptedInput& s = entries_[next_++];
        InputEvent e;
        // Flips y: on a screen 960 pixels high, a script y of 100 becomes 860.
        e.position = glm::vec2(s.x, static_cast<float>(screenHeight) - s.y);
        switch (s.kind) {
            case ScriptedInput::Kind::Tap:
                e.type = InputEvent::Type::PointerDown;
                Input::Push(e);
                e.type = InputEvent::Type::PointerUp;
                // The stored event keeps its converted position, so the up lands where the down
                // did even if the screen height changes in between.
                pendingReleases_.push_back(e);
                break;
            case ScriptedInput::Kind::Press:
                e.type = InputEvent::Type::PointerDown;
                Input::Push(e);
                break;
            case ScriptedInput::Kind::Release:
                e.type = InputEvent::Type::PointerUp;
                Input::Push(e);
                break;
            case ScriptedInput::Kind::Move:
                e.type = InputEvent::Type::PointerMove;
                Input::Push(e);
                break;
            case ScriptedInput::Kind::Key:
                e.type = InputEvent::Type::KeyDown;
                e.key = s.key;
                Input::Push(e);
                e.type = InputEvent::Type::KeyUp;
                // Finished stays false while an up waits here, even after the last entry was
                // played.
                pendingKeyUps_.push_back(e);
                break;
            case ScriptedInput::Kind::Text:
                e.type = InputEvent::Type::Text;
                e.text = s.text;
                Input::Push(e);
                break;
        }
    }
}

}  // namespace engine
