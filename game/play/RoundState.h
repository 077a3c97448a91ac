#pragma once
// The state of the round that the round controller, the round end, the game modes, the buttons and the panels
// share. The in-level panels hold it, so it starts afresh with every load of the main scene.
namespace Qarv {

struct RoundState {
    int gameState = 0;      // 0 before the first round, 2 waiting for the first tap, 1 playing, -1 ended
    int startReady = 1;     // the play button may start a round
    int lastPanelKind = 0;  // the last panel kind shown, except 5, 6 and 7

    bool operator==(const RoundState&) const = default;
};

}  // namespace Qarv
