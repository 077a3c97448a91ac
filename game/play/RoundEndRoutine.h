#pragma once
// The end of a round: stops play, decides win or loss, records the progress of a first win, grants world-unlock
// credits, plays the result sound and, after a short wait, offers a continue or shows the result panel.
//
// It acts once per round. A second start for a round that already ended (the round state is no longer above 0)
// waits two frames and does nothing; and after every wait it checks that its round is still the controller's
// current one, so a round end of an old round never opens a panel over a newer round or the home menu.
#include "engine/core/Routine.h"

class PlayerController;

// How long the round end waits before the continue offer, and before the result panel.
inline constexpr float kContinueOfferDelay = 1.0f;
inline constexpr float kResultPanelDelay = 1.5f;
// Plays before the continue offer is made.
inline constexpr int kContinueOfferPlays = 6;
// World-unlock credits for a won and for a lost round.
inline constexpr float kWinCredits = 20.0f;
inline constexpr float kLossCredits = 2.0f;

// `serial` is the controller's roundSerial of the round to end. Start it on a component that lives as long as the
// controller's scene (the controller itself, or the running game mode).
engine::Routine RoundEndRoutine(PlayerController& controller, int serial);
