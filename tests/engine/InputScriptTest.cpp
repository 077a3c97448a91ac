/*
 * Checks the text format for scripted input and the player that feeds it to Input. Parsing turns
 * lines into entries sorted by time, or fails with a line number; the player then hands over the
 * entries that are due in each frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/InputScript.h"

using namespace engine;

TEST(InputScript, ParsesEveryActionAndSortsByTime) {
    auto s =
        ParseInputScript("# a comment\n\n1.5 tap 10 20\r\n0.5 key escape\n2 text hello world\n3 move 1 2\n", nullptr);
    // The comment and the blank line yield no entries, and the carriage return after "10 20" does
    // not spoil the number.
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 4u);
    EXPECT_EQ((*s)[0].kind, ScriptedInput::Kind::Key);
    EXPECT_EQ((*s)[1].kind, ScriptedInput::Kind::Tap);
    EXPECT_FLOAT_EQ((*s)[1].y, 20.0f);
    EXPECT_EQ((*s)[2].text, "hello world");
}

TEST(InputScript, NamesEveryKeyTheGameReads) {
    struct Case {
        const char* name;
        Key key;
    };
    for (auto [name, key] : {Case{"escape", Key::Escape}, Case{"f11", Key::F11}, Case{"0", Key::Digit0},
                             Case{"2", Key::Digit2}, Case{"9", Key::Digit9}}) {
        auto s = ParseInputScript(std::string("1 key ") + name, nullptr);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ((*s)[0].key, key) << name;
    }
    // Digit keys are single characters, so "10" is not read as key 1 or key 0.
    EXPECT_FALSE(ParseInputScript("1 key 10", nullptr));
}

TEST(InputScript, TextIsEverythingAfterTheActionEvenWhenAnEarlierWordHoldsIt) {
    struct Case {
        const char* line;
        const char* text;
    };
    // Searching the line for the first word of the text would go wrong: "1" also occurs as the
    // time, and "ex" inside "text". Spaces before the text are dropped, while double spaces within
    // it stay.
    for (auto [line, text] : {Case{"1 text 1", "1"}, Case{"0.5 text text me", "text me"},
                              Case{"2 text  ex  t", "ex  t"}, Case{"3\ttext\ttab", "tab"}}) {
        auto s = ParseInputScript(line, nullptr);
        ASSERT_TRUE(s) << line;
        ASSERT_EQ(s->size(), 1u) << line;
        EXPECT_EQ((*s)[0].text, text) << line;
    }
}

TEST(InputScript, RefusesMalformedLinesWithTheLineNumber) {
    struct Case {
        const char* text;
        int line;
    };
    // Lines count from 1, and a valid first line does not hide an error in the second. 1e99 is
    // refused because it is beyond the range of a float.
    for (auto [text, line] : {Case{"1 tap 10", 1}, Case{"ok\n", 1}, Case{"0 tap 1 2\n-1 tap 1 2", 2},
                              Case{"1 jump 1 2", 1}, Case{"1 key nokey", 1}, Case{"1x tap 1 2", 1},
                              Case{"1 tap 1 2 3", 1}, Case{"1 tap nan 2", 1}, Case{"1 press 1e99 2", 1}}) {
        InputScriptError err;
        EXPECT_FALSE(ParseInputScript(text, &err)) << text;
        EXPECT_EQ(err.line, line) << text;
        EXPECT_FALSE(err.message.empty());
    }
}

TEST(InputScript, TapPressesThenReleasesOnTheNextFrame) {
    // Input is global state, so it is reset before and after the test.
    Input::Reset();
    InputScriptPlayer player(*ParseInputScript("0.1 tap 100 200", nullptr));
    player.Feed(0.05, 960);
    Input::Sample();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    player.Feed(0.1, 960);
    Input::Sample();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 960 - 200 = 760.
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 760.0f);  // top-left script origin, bottom-left engine origin
    player.Feed(0.12, 960);
    Input::Sample();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(player.Finished());
    Input::Reset();
}
