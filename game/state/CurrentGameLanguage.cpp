/*
 * Asks the installed source for the language on each call, keeping no copy, and falls back to
 * English without one.
 */
#include "game/state/CurrentGameLanguage.h"

#include "engine/core/Log.h"

namespace Velmar {
namespace {

struct SourceState {
    GameLanguageSource source = nullptr;
    bool reportedAbsent = false;
};

SourceState& State() {
    static SourceState state;
    return state;
}

}  // namespace

// Replacing the whole state also clears the reported flag, so removing a source lets the absence
// be logged once more.
void SetGameLanguageSource(GameLanguageSource source) { State() = SourceState{source, false}; }

bool GameLanguageSourceInstalled() { return State().source != nullptr; }

GameLanguage CurrentGameLanguage() {
    SourceState& s = State();
    if (s.source) return s.source();
    if (!s.reportedAbsent) engine::log::Info("current game language not available: English is used");
    s.reportedAbsent = true;
    return GameLanguage::EN;
}

}  // namespace Velmar
