#pragma once
// What level play and the in-level panels ask of the two-player race and its network session: the race clock,
// whether this device won, the race result display, the session's connection, the room's tallies and the lead
// that wins a score race. The race implements it and installs itself with Set; until then the idle race answers:
// no race running, never won, not connected.
namespace engine {
class Component;
}

namespace Qarv {

class VersusRace {
public:
    // Values of RaceState.
    static constexpr float kRaceIdle = 0.0f;
    static constexpr float kRacing = 1.0f;

    virtual ~VersusRace() = default;

    // 0 idle or in the lobby; 1 racing; 2 start now; above 2 the count-down to the start; above 8 waiting for
    // a rematch answer.
    virtual float RaceState() const = 0;
    // This device won the current race.
    virtual bool RaceWon() const = 0;
    // Shows the race's result; the round end calls it after a two-player round.
    virtual void ShowMatchResult() = 0;
    // The session's connection: below 0 failed, 0 not connected, 1 connected.
    virtual int SessionConnected() const = 0;
    // Races finished and races won in this room.
    virtual int RoomRounds() const = 0;
    virtual int RoomWins() const = 0;
    // Points of lead that decide a score race.
    virtual int LeadMargin() const = 0;
    // Opens the lobby: starts the session's connect routine on `host`.
    virtual void StartLobby(engine::Component& host) = 0;
    // Fills the name field of the name entry panel.
    virtual void LoadPlayerName() = 0;

    // The race in use; never null.
    static VersusRace& Current();
    // Installs a race the caller keeps alive while it is installed; nullptr returns to the idle one.
    static void Set(VersusRace* race);
};

class IdleVersusRace final : public VersusRace {
public:
    float RaceState() const override { return kRaceIdle; }
    bool RaceWon() const override { return false; }
    void ShowMatchResult() override {}
    int SessionConnected() const override { return 0; }
    int RoomRounds() const override { return 0; }
    int RoomWins() const override { return 0; }
    int LeadMargin() const override { return 3; }
    void StartLobby(engine::Component&) override {}
    void LoadPlayerName() override {}
};

}  // namespace Qarv
