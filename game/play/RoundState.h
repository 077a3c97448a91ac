#pragma once
// The state of the round that the round controller, the round end, the game modes, the buttons and the panels
// share. The in-level panels hold it, so it starts afresh with every load of the main scene.
namespace Qarv {

// The values of RoundState::gameState. The round's parts compare them in order: above BeforeFirstRound a round
// is under way (playing or waiting for its first tap).
struct RoundPhase {
    static constexpr int Ended = -1;  // in the menus, or after a round
    static constexpr int BeforeFirstRound = 0;
    static constexpr int Playing = 1;
    static constexpr int WaitingForFirstTap = 2;
};

struct RoundState {
    int gameState = RoundPhase::BeforeFirstRound;  // a RoundPhase
    int startReady = 1;                            // the play button may start a round
    int lastPanelKind = 0;                         // the last panel kind shown, except 5, 6 and 7

    bool operator==(const RoundState&) const = default;
};

}  // namespace Qarv
