/*
 * Pins the results of GlobalHelper's random draws, along with its period wrapping and its clock
 * reading. A keyed draw depends only on its key and arguments, so it is compared with exact values
 * and then checked over many keys for range and repeats. Unkeyed draws take their numbers from
 * engine::Random and are checked by their properties alone, after a fixed seed where the values
 * drawn matter. The array draws build on each other: RandomArrayByKey is compared with the
 * PickDistinct calls it is made of.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "game/state/GlobalHelper.h"

namespace {

using V = std::vector<int>;

// The values are taken by copy, so sorting leaves the caller's order alone. A missing, repeated or
// extra value makes the sorted list differ from the range.
bool IsPermutationOfRange(V values, int min, int max) {
    std::sort(values.begin(), values.end());
    V expected;
    for (int v = min; v <= max; ++v) expected.push_back(v);
    return values == expected;
}

// Golden values come from the reference library's XXH32 and the draw formulas worked by hand; they pin the
// seeded level content, which must never change between versions or devices.
TEST(SeededDraws, SeededIntGoldenTable) {
    struct Case {
        const char* key;
        int a, b, steps, expected;
    };
    // The ends may come in either order: 9 and 2 still draw from 2 to 9. Equal ends give that one
    // value whatever the key.
    for (auto c : {Case{"seg 3 mRingColorId", 2, 9, 100000, 6}, Case{"seg 3 MeshId", 0, 2, 100000, 0},
                   Case{"x", 9, 2, 1, 4}, Case{"x", -5, 5, 7, 5}, Case{"level 12 props Id ", 0, 4, 100000, 3},
                   Case{"k", 0, 1000000, 1, 131081}, Case{"same", 5, 5, 100000, 5}})
        EXPECT_EQ(GlobalHelper::SeededInt(c.key, c.a, c.b, c.steps), c.expected) << c.key;
}

TEST(SeededDraws, SeededValueGoldenTable) {
    struct Case {
        const char* key;
        float a, b;
        int steps;
        float expected;
    };
    for (auto c : {Case{"seg 3 RingScale", 3.0f, 4.5f, 100000, 3.30081987f},
                   Case{"seg 3 mMapRoater", 45.0f, 135.0f, 100000, 99.2532349f},
                   Case{"seg 3 draw props", 0.0f, 10.0f, 100000, 9.17873955f},
                   Case{"y", 4.5f, 3.0f, 100000, 4.25414991f}, Case{"same", 2.5f, 2.5f, 100000, 2.5f}})
        EXPECT_FLOAT_EQ(GlobalHelper::SeededValue(c.key, c.a, c.b, c.steps), c.expected) << c.key;
}

TEST(SeededDraws, EmptyStepRangesGiveTheLowerEnd) {
    EXPECT_EQ(GlobalHelper::SeededInt("k", 9, 1, 0), 1);
    EXPECT_EQ(GlobalHelper::SeededInt("k", 1, 9, -3), 1);
    // The range is shorter than one step, so no whole step fits in it and the draw falls back to
    // the lower end.
    EXPECT_EQ(GlobalHelper::SeededValue("k", 2.0f, 2.000001f, 1), 2.0f);
    // With the ends reversed, the result is the smaller value, not the first argument.
    EXPECT_EQ(GlobalHelper::SeededValue("k", 7.0f, 3.0f, 0), 3.0f);
    EXPECT_EQ(GlobalHelper::SeededValue("k", 3.0f, 7.0f, -100), 3.0f);
}

TEST(SeededDraws, SeededIntNeverPassesTheUpperEnd) {
    // This key's hash lands on the last sub-step of the range; single-precision division rounds it up to one past
    // the top, exact integer division does not.
    EXPECT_EQ(GlobalHelper::SeededInt("edge 16936328", 0, 8388608, 3), 8388608);
    // The two draws treat the top differently: SeededInt may return 4, its upper end, while
    // SeededValue has to stay below 4.5.
    for (int i = 0; i < 2000; ++i) {
        std::string key = "spread " + std::to_string(i);
        int v = GlobalHelper::SeededInt(key, -3, 4, 100000);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 4);
        float f = GlobalHelper::SeededValue(key, 3.0f, 4.5f, 100000);
        EXPECT_GE(f, 3.0f);
        EXPECT_LT(f, 4.5f);
    }
}

TEST(SeededDraws, PickDistinctGoldenAndWithoutRepeats) {
    EXPECT_EQ(GlobalHelper::PickDistinct(0, 9, 10, "deck"), (V{4, 0, 6, 8, 3, 9, 5, 7, 2, 1}));
    EXPECT_EQ(GlobalHelper::PickDistinct(1, 28, 5, "sticks"), (V{10, 13, 9, 14, 8}));
    for (int i = 0; i < 200; ++i) {
        std::string key = "k" + std::to_string(i);
        // From -4 to 12 there are 17 values and the count runs from 1 to 17, so the draws go from
        // a single value to the whole range and never ask for more than it holds.
        V v = GlobalHelper::PickDistinct(-4, 12, 1 + i % 17, std::string_view(key));
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), v.size()) << key;
        for (int x : v) EXPECT_TRUE(x >= -4 && x <= 12);
    }
    // A draw of a few values from the widest range needs no pool of that size.
    V wide = GlobalHelper::PickDistinct(INT_MIN, INT_MAX, 3, "wide");
    // From INT_MIN to INT_MAX there are 2^32 values, one more than 32 bits can count, so the width
    // needs a wider type.
    EXPECT_EQ(std::set<int>(wide.begin(), wide.end()).size(), 3u);
}

TEST(SeededDraws, EmptyRequestsGiveEmptyResults) {
    struct Case {
        int min, max, count;
    };
    // A minimum above the maximum means an empty range here, while SeededInt and SeededValue swap
    // such ends. A count of zero or less also gives an empty list.
    for (auto c : {Case{0, 9, 0}, Case{0, 9, -2}, Case{5, 4, 3}, Case{INT_MAX, INT_MIN, 1}}) {
        EXPECT_TRUE(GlobalHelper::PickDistinct(c.min, c.max, c.count, "k").empty());
        EXPECT_TRUE(GlobalHelper::PickDistinct(c.min, c.max, c.count).empty());
        EXPECT_TRUE(GlobalHelper::RandomArrayByKey(c.min, c.max, c.count, "k").empty());
        EXPECT_TRUE(GlobalHelper::RandomArray(c.min, c.max, c.count).empty());
    }
}

TEST(SeededDraws, RandomArrayByKeyFillsInRoundsOfTheRange) {
    V v = GlobalHelper::RandomArrayByKey(0, 2, 7, "key");
    EXPECT_EQ(v, (V{2, 0, 1, 1, 0, 2, 0}));
    // Each round draws with the key, the round's number and this fixed text, down to the last
    // space. All of it goes into the hash, so changing one character would change the drawn
    // content.
    EXPECT_EQ(V(v.begin(), v.begin() + 3), GlobalHelper::PickDistinct(0, 2, 3, "key MULTimes 0 RandomGetArrayBySeed "));
    EXPECT_EQ(V(v.begin() + 3, v.begin() + 6),
              GlobalHelper::PickDistinct(0, 2, 3, "key MULTimes 1 RandomGetArrayBySeed "));
    // Seven values from a range of three make two full rounds and one draw of the single value
    // still wanted.
    EXPECT_EQ(V(v.begin() + 6, v.end()), GlobalHelper::PickDistinct(0, 2, 1, "key MULTimes 2 RandomGetArrayBySeed "));
    // Ten values from a range of four fall into rounds of 4, 4 and 2. Values are distinct only
    // within a round, so the 8 that ends the second is followed by the 8 that opens the third.
    EXPECT_EQ(GlobalHelper::RandomArrayByKey(5, 8, 10, "rounds"), (V{6, 8, 5, 7, 6, 7, 5, 8, 8, 7}));
    // Within the range it is one draw with the key itself.
    EXPECT_EQ(GlobalHelper::RandomArrayByKey(0, 9, 10, "deck"), GlobalHelper::PickDistinct(0, 9, 10, "deck"));
}

TEST(SeededDraws, UnkeyedDrawsFollowTheSameRules) {
    engine::Random::Seed(99);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(IsPermutationOfRange(GlobalHelper::RandomArray(1, 28, 28), 1, 28));
        // Twelve values from a range of five give two full rounds, each holding every value once,
        // and two left over.
        V v = GlobalHelper::RandomArray(0, 4, 12);
        ASSERT_EQ(v.size(), 12u);
        EXPECT_TRUE(IsPermutationOfRange(V(v.begin(), v.begin() + 5), 0, 4));
        EXPECT_TRUE(IsPermutationOfRange(V(v.begin() + 5, v.begin() + 10), 0, 4));
    }
}

TEST(RandomRangeExcept, NeverRepeatsAPreviousInsideTheRange) {
    engine::Random::Seed(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The arguments are the previous value, the maximum and the minimum, and the maximum
        // itself can be drawn.
        int v = GlobalHelper::RandomRangeExcept(2, 4, 0);
        EXPECT_NE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4}));
    seen.clear();
    // A previous value of -1 lies outside the range and excludes nothing, so all five values turn
    // up.
    for (int i = 0; i < 2000; ++i) seen.insert(GlobalHelper::RandomRangeExcept(-1, 4, 0));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(RandomRangeExcept, AnEmptyRangeGivesItsMinimum) {
    // The list includes 3, the only value there is: the minimum comes back even when it repeats
    // the previous one.
    for (int previous : {-1, 0, 3, 7}) {
        EXPECT_EQ(GlobalHelper::RandomRangeExcept(previous, 3, 3), 3);
        EXPECT_EQ(GlobalHelper::RandomRangeExcept(previous, 1, 3), 3);
    }
}

TEST(WrapToPeriod, WrapsAndPicksTheSignByDirection) {
    struct Case {
        float x, period;
        int direction;
        float expected;
    };
    // Direction 0 or 1 gives the remainder from 0 up to the period, so -1 becomes 3. Direction -1
    // gives the same point as a negative number: 9 leaves 1, and 1 - 4 is -3. An exact multiple
    // stays 0 and does not become -4.
    for (auto c : {Case{-1, 4, 0, 3}, Case{-1, 4, -1, -1}, Case{-1, 4, 1, 3}, Case{9, 4, 0, 1}, Case{9, 4, -1, -3},
                   Case{0, 4, -1, 0}, Case{4, 4, 0, 0}, Case{2.5f, 1, 0, 0.5f}})
        EXPECT_FLOAT_EQ(GlobalHelper::WrapToPeriod(c.x, c.period, c.direction), c.expected)
            << c.x << " " << c.period << " " << c.direction;
}

TEST(UnixTimeSeconds, IsExactWholeSeconds) {
    using namespace std::chrono;
    struct Case {
        std::int64_t millis, expected;
    };
    // Single precision would round the first two to multiples of 128 seconds; the last is past 2038.
    for (auto c : {Case{1700000063900, 1700000063}, Case{1700000001000, 1700000001}, Case{0, 0},
                   Case{4102444800500, 4102444800}}) {
        // The milliseconds are captured by value because the clock keeps the function after this
        // line. The 900 ms in the first case are cut off, not rounded up to the next second.
        engine::platform::Clock::SetSource([ms = c.millis] {
            return system_clock::time_point(duration_cast<system_clock::duration>(milliseconds(ms)));
        });
        EXPECT_EQ(GlobalHelper::UnixTimeSeconds(), c.expected) << c.millis;
    }
    // An empty source puts the real clock back, both for the comparison below and for tests that
    // run later.
    engine::platform::Clock::SetSource({});
    auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // The two clock readings are taken one after the other and may fall on either side of a full
    // second, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(GlobalHelper::UnixTimeSeconds()), static_cast<double>(now), 2.0);
}

}  // namespace
