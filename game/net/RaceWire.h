#pragma once
// The race's messages between devices as pure functions: numbers in the one text form every device reads, the
// position update "120", the start-clock answer "002", the name rule and the score race's decision. Numbers go
// out with "." whatever the locale: positions and clocks in the shortest text that reads back as the same value,
// the clock fields of "001" and "002" with five decimals. Numbers read from a peer may use exponents; NaN and
// infinities are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/P2PPeer.h"

namespace net {

// The shortest text that reads back as the same value ("3", "8.5", "-0.25", "1e-07").
std::string WireNumber(double value);
// Five decimals ("1.50000").
std::string WireFixed5(double value);
// A finite number, strictly parsed.
std::optional<double> ParseWireNumber(std::string_view text);

// The lane a position may lie in, and the longest move a position update may ask for.
struct LaneBounds {
    float halfWidth = 6.5f;
    float minZ = -100.0f;
    float maxZ = 1.0e7f;
};
inline constexpr float kMaxMoveSeconds = 0.25f;

struct PositionUpdate {
    float x = 0;
    float yaw = 0;  // degrees about the vertical axis
    float z = 0;
    std::int64_t seq = 0;
    double clock = 0;  // the sender's clock
};

// "x_yaw_z_seq_clock_" (the payload of "120").
std::string EncodePosition(const PositionUpdate& update);
// At least five fields, each a finite number and seq a 64-bit integer; x and z come back inside the lane, yaw in
// [0, 360).
std::optional<PositionUpdate> ParsePosition(std::string_view payload, const LaneBounds& lane);
// The time a figure takes to reach an update sent `clock - lastStamp` after the one before: at most
// kMaxMoveSeconds; 0 or less (or no earlier update) places the figure directly.
float MoveSeconds(double clock, double lastStamp);

// "002" echoed clock A "," remaining R.
struct ClockAnswer {
    double echoed = 0;
    double remaining = 0;
};
std::optional<ClockAnswer> ParseClockAnswer(std::string_view payload);
// The seconds to the start that a device takes from the host's answer: R less half the round trip, with R held
// to [0, 3] and the round trip (now - A) to [0, 2].
double StartDelayFromAnswer(const ClockAnswer& answer, double now);

// Every ",", "<", ">", "#", "&", "|", tab, line feed and carriage return becomes a blank.
std::string CleanName(std::string_view name);
// A typed name as it is kept: cut to 15 code points.
std::string CutTypedName(std::string_view name);

// What a score race decides.
enum class RaceCall { Undecided, Won, Lost };

// A duel: lost when own + margin < opponent, won when opponent < own - margin.
RaceCall EvaluateDuel(int own, int opponent, int margin);
// A room: lost when own + margin is below the leader's score; else every other present peer more than
// margin + 2 behind is marked lost (status -1), and the race is won once no other peer is still racing.
// `peers` holds every record, this device's one (at `ownIndex`) with its score.
RaceCall EvaluateRoom(int own, int ownIndex, std::vector<P2PPeer>& peers, int margin);

// The order of the player list: racing players first, each group by score, largest first.
std::vector<P2PPeer> SortedForList(const std::vector<P2PPeer>& peers);
// The player list's text: one line per present peer, "name (score)", those not racing small and dark.
std::string PlayerListText(const std::vector<P2PPeer>& sorted);

}  // namespace net
