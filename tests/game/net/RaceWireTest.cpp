// The race's wire forms and decisions as tables: numbers, the position update and its sanitising, the start
// clock's answer, names, and the score race.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "game/net/P2PPeer.h"
#include "game/net/RaceWire.h"

using namespace net;

TEST(RaceWire, NumbersGoOutWithAPointWhateverTheLocaleAndReadBack) {
    // setlocale with a null name reports the current setting and changes nothing. The returned
    // text may be overwritten by the next setlocale call, so it is copied into saved before
    // another locale is tried.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = before ? before : "C";
    // A locale with a decimal comma, where the machine has one.
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    // These run while the comma locale is active, if one was found. A formatter that followed the
    // locale would give "8,5" here.
    EXPECT_EQ(WireNumber(8.5), "8.5");
    EXPECT_EQ(WireNumber(-0.25), "-0.25");
    EXPECT_EQ(WireNumber(3), "3");
    EXPECT_EQ(WireFixed5(1.5), "1.50000");
    // At five decimals -0.000004 rounds to zero, yet the minus sign stays in the text.
    EXPECT_EQ(WireFixed5(-0.000004), "-0.00000");
    // The comparison is exact, not approximate: WireNumber must write enough digits for 1.0 / 3.0
    // to come back as the same double.
    for (double v : {0.1, 1.0 / 3.0, 123456.789, -2.5e-7}) EXPECT_EQ(ParseWireNumber(WireNumber(v)), v) << v;
    // The locale belongs to the whole process, so it is put back before the parse table runs and
    // before later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) GTEST_LOG_(INFO) << "no decimal-comma locale here; checked in the C locale only";
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1e3", 1000.0},       {".5", 0.5},           {"-2.5E-1", -0.25},
                 {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e400", std::nullopt},
                 {"1,5", std::nullopt}, {"", std::nullopt}};
    // The text has to be a finite number from start to end. "1e400" lies beyond the largest
    // double, about 1.8e308, and "1,5" is refused rather than read as 1.
    for (const auto& c : cases) EXPECT_EQ(ParseWireNumber(c.text), c.value) << c.text;
}

TEST(RaceWire, PositionUpdatesRoundTripAndArriveSanitised) {
    // The first bound limits x on both sides, here to -6.5..6.5, and the second is the lowest z.
    LaneBounds lane{6.5f, -100.0f, 1.0e7f};
    // These fractions have exact binary forms, so the equality checks below need no tolerance.
    PositionUpdate sent{1.25f, 90.0f, 42.5f, 7, 12.75};
    std::string payload = EncodePosition(sent);
    // The fields go out as x, yaw, z, sequence number and clock, with a separator after the last
    // one too.
    EXPECT_EQ(payload, "1.25_90_42.5_7_12.75_");
    auto back = ParsePosition(payload, lane);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 1.25f);
    EXPECT_EQ(back->yaw, 90.0f);
    EXPECT_EQ(back->z, 42.5f);
    EXPECT_EQ(back->seq, 7);
    EXPECT_EQ(back->clock, 12.75);

    // Non-finite or malformed fields reject the whole update, while finite values out of range are
    // corrected and accepted. A yaw of -450 gains two turns to become 270, and 720 loses two to
    // become 0. Text after the fifth separator is ignored.
    struct Case {
        const char* payload;
        bool accepted;
        float x = 0, yaw = 0, z = 0;
        std::int64_t seq = 0;
    } cases[] = {
        {"nan_0_1_2_3_", false},
        {"0_inf_1_2_3_", false},
        {"0_0_1e999_2_3_", false},
        {"0_0_1_2_nan_", false},
        {"0_0_1_2.5_3_", false},                           // a sequence number is a whole number
        {"0_0_1_99999999999999999999_3_", false},          // beyond 64 bits: refused, never thrown
        {"0_0_1_2_", false},                               // four fields
        {"1e9_-450_5_3_1_", true, 6.5f, 270.0f, 5.0f, 3},  // clamped to the lane; the yaw wrapped
        {"-1e9_720_-1e9_4_1_", true, -6.5f, 0.0f, -100.0f, 4},
        {"0_0_1_5000000000_3_", true, 0, 0, 1, 5000000000LL},  // compared as 64 bits
        {"1_2_3_4_5_extra", true, 1, 2, 3, 4},
    };
    // Refused rows leave the expected fields at their defaults, so the loop moves on before
    // comparing them.
    for (const auto& c : cases) {
        auto u = ParsePosition(c.payload, lane);
        ASSERT_EQ(u.has_value(), c.accepted) << c.payload;
        if (!u) continue;
        EXPECT_EQ(u->x, c.x) << c.payload;
        EXPECT_EQ(u->yaw, c.yaw) << c.payload;
        EXPECT_EQ(u->z, c.z) << c.payload;
        EXPECT_EQ(u->seq, c.seq) << c.payload;
    }
}

TEST(RaceWire, MoveTimeIsHeldToAQuarterSecondAndTheFirstUpdatePlacesDirectly) {
    struct Case {
        double clock, lastStamp;
        float seconds;
    } cases[] = {
        {10.0, -1.0, 0.0f},   // no earlier update
        {10.0, 0.0, 0.0f},    // a stamp of 0 counts as none
        {10.0, 9.95, 0.05f},  //
        {10.0, 10.5, 0.0f},   // a negative duration places directly
        {10.0, 2.0, 0.25f},   // a long gap is cut
        {1e300, 1.0, 0.25f},  //
    };
    // A tolerance is needed because 10.0 - 9.95 is not exactly 0.05 in binary. The row with stamp
    // 2.0 has a gap of 8 s, which comes back as 0.25.
    for (const auto& c : cases) EXPECT_NEAR(MoveSeconds(c.clock, c.lastStamp), c.seconds, 1e-6) << c.clock;
}

// The payload holds the echoed send time and the remaining delay. The result is that delay less
// half the round trip: 10.5 - 10 is 0.5 s, so 2 - 0.25 gives 1.75. With now at 50 the trip of 40 s
// counts as 2, so 3 - 1 gives 2.
TEST(RaceWire, TheStartClockAnswerIsReadAndHeldToItsRanges) {
    struct Case {
        const char* payload;
        bool accepted;
        double now = 0;
        double delay = 0;
    } cases[] = {
        {"10.00000,2.00000", true, 10.5, 1.75},  // half of the 0.5 s round trip is gone
        {"10,99", true, 10.0, 3.0},              // a remaining time over 3 s is cut to 3
        {"10,-5", true, 10.0, 0.0},
        {"10,1", true, 9.0, 1.0},   // an echo from the future counts as no round trip
        {"10,3", true, 50.0, 2.0},  // a round trip over 2 s counts as 2
        {"1e1,2e0", true, 10.0, 2.0},
        {"nan,1", false},
        {"1,inf", false},
        {"1", false},
        {"1,2,3", false},
    };
    for (const auto& c : cases) {
        auto answer = ParseClockAnswer(c.payload);
        ASSERT_EQ(answer.has_value(), c.accepted) << c.payload;
        if (answer) {
            EXPECT_NEAR(StartDelayFromAnswer(*answer, c.now), c.delay, 1e-9) << c.payload;
        }
    }
}

// A blanked character becomes one space, so the length stays the same and neighbouring words do
// not run together. The '=' and '/' of a tag are kept, since without its angle brackets the tag is
// plain text.
TEST(RaceWire, CleanNameBlanksTheSeparatorsAndMarkup) {
    struct Case {
        const char* typed;
        const char* clean;
    } cases[] = {
        {"Ann", "Ann"},
        {"a,b<c>d#e&f|g", "a b c d e f g"},
        {"tab\there\nnew\rline", "tab here new line"},
        {"<color=red>x</color>", " color=red x /color "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanName(c.typed), c.clean) << c.typed;
    // Seventeen letters are cut to fifteen.
    EXPECT_EQ(CutTypedName("abcdefghijklmnopq"), "abcdefghijklmno");
    // The limit counts characters, not bytes. Sixteen two-byte letters lose one, leaving 15
    // letters in 30 bytes; a cut at 15 bytes would split a letter in half.
    EXPECT_EQ(CutTypedName("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                           "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"),
              "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
              "\xc3\xa9\xc3\xa9");
}

// An empty name and a lone "#" both show as a guest with the index padded to two digits, even when
// signedIn is 1. A real name gets a leading "#" while signedIn is 0.
TEST(RaceWire, DisplayNamesShowGuestsAndWhoIsNotSignedIn) {
    struct Case {
        int index;
        const char* name;
        int signedIn;
        const char* shown;
    } cases[] = {
        {3, "#", 0, "#Guest 03"}, {3, "", 1, "#Guest 03"}, {12, "#", 0, "#Guest 12"},
        {1, "Bob", 0, "#Bob"},    {1, "Bob", 1, "Bob"},
    };
    for (const auto& c : cases) {
        P2PPeer peer;
        peer.index = c.index;
        peer.name = c.name;
        peer.signedIn = c.signedIn;
        EXPECT_EQ(peer.DisplayName(), c.shown) << c.name;
    }
}

// With a margin of 3, a lead of exactly 3 decides nothing and a lead of 4 does. The last row has a
// lead of 4294967295, which overflows a 32-bit int, so the difference has to be taken in a wider
// type.
TEST(RaceWire, ADuelIsDecidedByALeadAboveTheMargin) {
    struct Case {
        int own, opponent;
        RaceCall call;
    } cases[] = {
        {10, 13, RaceCall::Undecided}, {10, 14, RaceCall::Lost},    {15, 11, RaceCall::Won},
        {14, 11, RaceCall::Undecided}, {0, 0, RaceCall::Undecided}, {2147483647, -2147483647 - 1, RaceCall::Won},
    };
    for (const auto& c : cases) EXPECT_EQ(EvaluateDuel(c.own, c.opponent, 3), c.call) << c.own << " vs " << c.opponent;
}

namespace {

// Builds peers from (score, status) pairs. In the tables below, status 1 is racing, -1 lost, 2 won
// and -10 gone.
std::vector<P2PPeer> Room(std::vector<std::pair<int, int>> scoreAndStatus) {
    std::vector<P2PPeer> peers;
    for (auto [score, status] : scoreAndStatus) {
        P2PPeer p;
        // The index is taken before the push, so it equals the peer's position in the vector.
        p.index = static_cast<int>(peers.size());
        p.score = score;
        p.status = status;
        peers.push_back(p);
    }
    return peers;
}

}  // namespace

// EvaluateRoom also changes the peers it is given: a racer trailing this device by more than the
// margin is marked -1. With 20 against 14 and 19, the 14 is marked but the 19 still races, so the
// call stays undecided. Peers with status -1 do not count as leaders, but one with status 2 does.
// A Lost result leaves this device's own status at 1.
TEST(RaceWire, ARoomRaceIsLostBehindTheLeaderAndWonWhenNobodyElseRaces) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> peers;  // this device is peer 0
        RaceCall call;
        std::vector<int> statusesAfter;
    } cases[] = {
        {"behind the leader by more than the margin", {{10, 1}, {14, 1}, {12, 1}}, RaceCall::Lost, {1, 1, 1}},
        {"close to everyone", {{10, 1}, {12, 1}, {8, 1}}, RaceCall::Undecided, {1, 1, 1}},
        {"far ahead of one, close to another", {{20, 1}, {14, 1}, {19, 1}}, RaceCall::Undecided, {1, -1, 1}},
        {"far ahead of all", {{20, 1}, {14, 1}, {10, 1}}, RaceCall::Won, {1, -1, -1}},
        {"the others have lost already", {{5, 1}, {6, -1}, {7, -1}}, RaceCall::Won, {1, -1, -1}},
        {"a player who has won leads", {{5, 1}, {30, 2}}, RaceCall::Lost, {1, 2}},
        {"gone players do not count", {{5, 1}, {3, -10}}, RaceCall::Won, {1, -10}},
    };
    for (auto& c : cases) {
        // The peers are rebuilt for each row because the evaluation writes into them.
        auto peers = Room(c.peers);
        EXPECT_EQ(EvaluateRoom(peers[0].score, 0, peers, 3), c.call) << c.what;
        std::vector<int> statuses;
        for (const auto& p : peers) statuses.push_back(p.status);
        EXPECT_EQ(statuses, c.statusesAfter) << c.what;
    }
}

// Racers come first by falling score, 7 before 5, and the others follow by falling score, 99
// before 30.
TEST(RaceWire, ThePlayerListPutsRacersFirstAndDimsTheRest) {
    auto peers = Room({{5, 1}, {30, -1}, {7, 1}, {99, -10}});
    peers[0].name = "Ann";
    peers[2].name = "Bob";
    peers[2].signedIn = 1;
    auto sorted = SortedForList(peers);
    // Sorting keeps the gone player with status -10.
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].index, 2);
    EXPECT_EQ(sorted[1].index, 0);
    EXPECT_EQ(sorted[2].index, 3);  // 99 without the racing bonus, above 30
    // The gone player at sorted[2] has no line in the text, while the one who lost is wrapped in
    // the dimming tags. Bob is signed in and so carries no "#".
    EXPECT_EQ(PlayerListText(sorted), "Bob (7)\n#Ann (5)\n<size=30><color=black>#Guest 01 (30)</color></size>\n");
}
