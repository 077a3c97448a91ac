/*
 * Turns race data into the text that devices exchange and back, and decides from the scores who
 * has won. Nothing is kept between calls; EvaluateRoom alone changes its input, marking beaten
 * peers in the caller's list. The number writers replace a non-finite value with zero, while the
 * parsers give nullopt for a malformed field and ParsePosition pulls a well-formed but distant
 * position back into the lane.
 */
#include "game/net/RaceWire.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/StrictParse.h"
#include "engine/text/Utf8.h"
#include "game/net/TextFields.h"

namespace net {

namespace {
constexpr std::size_t kMaxNameCodePoints = 15;
constexpr double kMaxRemaining = 3.0;
constexpr double kMaxRoundTrip = 2.0;
}  // namespace

std::string WireNumber(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string WireFixed5(double value) {
    if (!std::isfinite(value)) return "0.00000";
    // The largest double has 309 digits before the point; with sign, point and five decimals that
    // makes 316 characters, so 400 holds any finite value.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    if (ec != std::errc()) return "0.00000";
    return std::string(buffer, end);
}

std::optional<double> ParseWireNumber(std::string_view text) { return engine::text::ParseDouble(text); }

std::string EncodePosition(const PositionUpdate& u) {
    return WireNumber(u.x) + "_" + WireNumber(u.yaw) + "_" + WireNumber(u.z) + "_" + std::to_string(u.seq) + "_" +
           WireNumber(u.clock) + "_";
}

std::optional<PositionUpdate> ParsePosition(std::string_view payload, const LaneBounds& lane) {
    auto fields = SplitFields(payload, '_');
    // EncodePosition ends with an underscore, which can leave an empty sixth field, so more than
    // five are accepted.
    if (fields.size() < 5) return std::nullopt;
    auto x = ParseWireNumber(fields[0]);
    auto yaw = ParseWireNumber(fields[1]);
    auto z = ParseWireNumber(fields[2]);
    auto seq = engine::text::ParseInt64(fields[3]);
    auto clock = ParseWireNumber(fields[4]);
    if (!x || !yaw || !z || !seq || !clock) return std::nullopt;
    PositionUpdate u;
    u.x = static_cast<float>(std::clamp(*x, -static_cast<double>(lane.halfWidth), static_cast<double>(lane.halfWidth)));
    u.z = static_cast<float>(std::clamp(*z, static_cast<double>(lane.minZ), static_cast<double>(lane.maxZ)));
    // fmod keeps the sign of its input, so a negative rest gets one full turn more: -450 gives
    // -90, then 270.
    double turned = std::fmod(*yaw, 360.0);
    if (turned < 0) turned += 360.0;
    u.yaw = static_cast<float>(turned);
    u.seq = *seq;
    u.clock = *clock;
    return u;
}

float MoveSeconds(double clock, double lastStamp) {
    if (lastStamp <= 0) return 0.0f;
    double d = clock - lastStamp;
    // Written as a negation so that NaN also ends here, along with updates that arrive out of
    // order.
    if (!(d > 0)) return 0.0f;
    return static_cast<float>(std::min(d, static_cast<double>(kMaxMoveSeconds)));
}

std::optional<ClockAnswer> ParseClockAnswer(std::string_view payload) {
    auto fields = SplitFields(payload, ',');
    if (fields.size() != 2) return std::nullopt;
    auto echoed = ParseWireNumber(fields[0]);
    auto remaining = ParseWireNumber(fields[1]);
    if (!echoed || !remaining) return std::nullopt;
    return ClockAnswer{*echoed, *remaining};
}

double StartDelayFromAnswer(const ClockAnswer& answer, double now) {
    double remaining = std::clamp(answer.remaining, 0.0, kMaxRemaining);
    double trip = std::clamp(now - answer.echoed, 0.0, kMaxRoundTrip);
    // Half the round trip stands for the answer's way back. With 2.0 s remaining, echoed 10.0 and
    // now 10.4 the result is 1.8; a late answer ends at 0, not below.
    return std::max(remaining - trip * 0.5, 0.0);
}

std::string CleanName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == ',' || c == '<' || c == '>' || c == '#' || c == '&' || c == '|' || c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

std::string CutTypedName(std::string_view name) {
    std::string clean = engine::text::CleanTypedText(name);
    if (engine::text::CodePointCount(clean) <= kMaxNameCodePoints) return clean;
    return std::string(engine::text::TruncateCodePoints(clean, kMaxNameCodePoints));
}

RaceCall EvaluateDuel(int own, int opponent, int margin) {
    // Widened so that score plus margin cannot overflow an int. With margin 2 and own 10, an
    // opponent at 13 means lost, at 7 won, and 8 to 12 stay undecided.
    long long s = own, o = opponent, m = margin;
    if (s + m < o) return RaceCall::Lost;
    if (o < s - m) return RaceCall::Won;
    return RaceCall::Undecided;
}

RaceCall EvaluateRoom(int own, int ownIndex, std::vector<P2PPeer>& peers, int margin) {
    long long s = own, m = margin;
    // The first of the sorted list leads: the racing peer with the best score, else the best of the rest.
    auto sorted = SortedForList(peers);
    long long leader = sorted.empty() ? s : sorted.front().score;
    if (s + m < leader) return RaceCall::Lost;
    bool othersRacing = false;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (static_cast<int>(i) == ownIndex || !peers[i].Present()) continue;
        // With own 20 and margin 3 a peer at 14 is marked and one at 15 races on. The mark stays
        // in the caller's list for later calls.
        if (peers[i].score < s - m - 2) peers[i].status = -1;
        if (peers[i].status > 0) othersRacing = true;
    }
    return othersRacing ? RaceCall::Undecided : RaceCall::Won;
}

std::vector<P2PPeer> SortedForList(const std::vector<P2PPeer>& peers) {
    std::vector<P2PPeer> sorted = peers;
    // The bonus puts racing peers first while scores differ by less than 10000: racing with 5
    // gives 10005, ahead of 900 out of the race.
    auto key = [](const P2PPeer& p) { return static_cast<long long>(p.score) + (p.status > 0 ? 10000 : 0); };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const P2PPeer& a, const P2PPeer& b) { return key(a) > key(b); });
    return sorted;
}

std::string PlayerListText(const std::vector<P2PPeer>& sorted) {
    std::string text;
    for (const auto& p : sorted) {
        if (p.status < -9) continue;
        std::string line = p.DisplayName() + " (" + std::to_string(p.score) + ")";
        if (p.status <= 0) line = "<size=30><color=black>" + line + "</color></size>";
        text += line + "\n";
    }
    return text;
}

}  // namespace net
