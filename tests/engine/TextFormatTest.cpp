/*
 * Checks the exact text that the formatting, number, case and parsing functions produce, and the
 * input they refuse. Several tests are tables: a row pairs an input, or a result computed while
 * the list is built, with the wanted value, and one loop compares them. The checks are gtest's
 * EXPECT kind, which carry on after a failure, so one bad row does not hide those below it. The
 * locale test alone changes process-wide state, and it puts both locales back at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/text/StrictParse.h"

using namespace engine::text;

TEST(TextFormat, CompositeFormatsTable) {
    // The result is held as a std::string, so the row owns the text that Format returned; want
    // only points at a literal.
    struct Case {
        std::string got;
        const char* want;
    };
    // D pads the digits and leaves the sign out of the width: -5 with D2 gives -05, while 123
    // stays whole. The lowest int64 is a row because its magnitude does not fit an int64, so plain
    // negation would overflow. Alignment counts the whole field: {0,4} puts three spaces before 7,
    // and -4 puts the padding after ab. A doubled brace prints one brace, so {{{0}}} with 1 gives
    // {1}.
    for (auto [got, want] : {
             Case{Format("{0}", 7), "7"},
             Case{Format("{0}", -7), "-7"},
             Case{Format("{0:D1}", 0), "0"},
             Case{Format("{0:D2}", 5), "05"},
             Case{Format("{0:D2}", -5), "-05"},
             Case{Format("{0:D2}", 123), "123"},
             Case{Format("{0:D3}", 0), "000"},
             Case{Format("{0:D3}", -42), "-042"},
             Case{Format("{0:D4}", 7), "0007"},
             Case{Format("{0:D4}", -12345), "-12345"},
             Case{Format("{0:D2}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
             Case{Format("{0:F5}", 1.5), "1.50000"},
             Case{Format("{0:F5}", 0.0), "0.00000"},
             Case{Format("{0:F5}", -2.25f), "-2.25000"},
             Case{Format("{0:F10}", 0.123456789012), "0.1234567890"},
             Case{Format("{0:F0}", 2.7), "3"},
             Case{Format("{0:F2}", 3), "3.00"},
             Case{Format("{0:N2}", 1234567.891), "1,234,567.89"},
             Case{Format("{0:X}", 255), "FF"},
             Case{Format("{0:x4}", 255), "00ff"},
             Case{Format("{0:D2}-{1:D2}", 3, 7), "03-07"},
             Case{Format("{0},{1},{2},", 12, 40, 3), "12,40,3,"},
             Case{Format("{1} before {0}", "a", "b"), "b before a"},
             Case{Format("+{0:D2}", 5), "+05"},
             Case{Format("#Guest {0:D2}", 3), "#Guest 03"},
             Case{Format("{0} FPS", 59), "59 FPS"},
             Case{Format("Translation missing for {0}", "^nope"), "Translation missing for ^nope"},
             Case{Format("{0}", 8.5f), "8.5"},
             Case{Format("{0}", true), "True"},
             Case{Format("[{0,4}|{1,-4}]", 7, "ab"), "[   7|ab  ]"},
             Case{Format("{{{0}}}", 1), "{1}"},
             Case{Format("no placeholders"), "no placeholders"},
         })
        EXPECT_EQ(got, want);
}

TEST(TextFormat, UsesThePointWhateverTheLocale) {
    // A process locale with a decimal comma and grouping must not leak into the text: a C++ one always, and the
    // C library's too when the system has such a locale installed.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds a byte of value 3, not the digit, and means groups of three: a stream
        // using this locale would print 12345 as 12.345.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale takes ownership of the facet, so there is no delete here. A locale built with
    // a custom facet has no name, so making it global leaves the C library's locale alone; that
    // one is set separately below.
    std::locale savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // A null argument only asks for the current name. The text returned may be overwritten by the
    // next setlocale call, so it is copied before the locale changes.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string savedC = old ? old : "C";
    // Where this locale is not installed the call returns null and changes nothing, and the checks
    // then run under the C++ locale alone.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(Format("{0:F5}", 1.25), "1.25000");
    EXPECT_EQ(Format("{0}", 8.5), "8.5");
    EXPECT_EQ(Format("{0:D4} {0}", 12345), "12345 12345");
    EXPECT_EQ(ParseDouble("8.5"), 8.5);
    EXPECT_FALSE(ParseDouble("8,5"));
    std::setlocale(LC_ALL, savedC.c_str());
    std::locale::global(savedCpp);
}

TEST(TextFormat, MalformedPlaceholdersAreKeptAndReported) {
    struct Case {
        const char* format;
        const char* shown;
    };
    // There is one argument, the float 2.5, so index 1 is already out of range. In each row the
    // faulty piece comes back as it was written instead of vanishing from the text.
    for (auto [format, shown] : {Case{"{1}", "{1}"}, Case{"a {0", "a {0"}, Case{"x}", "x}"}, Case{"{a}", "{a}"},
                                 Case{"{0:D2}", "{0:D2}"} /* a float takes no D */, Case{"{0:F100}", "{0:F100}"},
                                 Case{"{0,99999}", "{0,99999}"}, Case{"{}", "{}"}}) {
        // A new capture for each row, so the count of one line belongs to that row's Format call.
        engine::log::ScopedLogCapture log;
        EXPECT_EQ(Format(format, 2.5), shown) << format;
        EXPECT_EQ(log.Lines().size(), 1u) << format;
        // TryFormat reports the same faults to its caller, by returning false and filling in the
        // reason.
        std::string why;
        const FormatArg args[] = {2.5};
        EXPECT_FALSE(TryFormat(format, args, &why)) << format;
        EXPECT_FALSE(why.empty());
    }
    std::vector<std::string> params{"x", "y"};
    // An index may be used more than once, and the order in the text is free.
    EXPECT_EQ(FormatTexts("{1}{0}{1}", params), "yxy");
}

TEST(NumberText, ShortestRoundTripText) {
    struct Case {
        std::string got;
        const char* want;
    };
    // 0.1 appears as float and as double because a float widened first would print as
    // 0.10000000149011612. The switch to an exponent is pinned from both sides: 0.0001 and 1e14
    // stay plain, 0.00001 and 1e15 do not, and the exponent has a sign and at least two digits.
    for (auto [got, want] :
         {Case{ShortestText(3.0f), "3"}, Case{ShortestText(8.5f), "8.5"}, Case{ShortestText(14.0f), "14"},
          Case{ShortestText(0.1f), "0.1"}, Case{ShortestText(0.1), "0.1"}, Case{ShortestText(-2.5f), "-2.5"},
          Case{ShortestText(0.0f), "0"}, Case{ShortestText(-0.0f), "-0"}, Case{ShortestText(1234.5678), "1234.5678"},
          Case{ShortestText(0.0001), "0.0001"}, Case{ShortestText(0.00001), "1E-05"},
          Case{ShortestText(1.5e-7), "1.5E-07"}, Case{ShortestText(1e14), "100000000000000"},
          Case{ShortestText(1e15), "1E+15"}, Case{ShortestText(16777216.0f), "16777216"},
          Case{ShortestText(std::numeric_limits<float>::infinity()), "Infinity"},
          Case{ShortestText(std::numeric_limits<double>::quiet_NaN()), "NaN"}})
        EXPECT_EQ(got, want);
    // Every float reads back as itself.
    for (float v : {0.3f, 1.0f / 3.0f, 123456.79f, 3.4e38f, 1.17549435e-38f, 5.5f * 7})
        EXPECT_EQ(*ParseFloat(ShortestText(v)), v) << ShortestText(v);
}

TEST(NumberText, FixedAndPadded) {
    EXPECT_EQ(FixedText(2.25, 1), "2.2");  // an exact tie rounds to even, as the binary value is exactly 2.25
    EXPECT_EQ(FixedText(2.26, 1), "2.3");
    // Also an exact tie, between -1 and -2, and it goes to the even one.
    EXPECT_EQ(FixedText(-1.5, 0), "-2");
    EXPECT_EQ(FixedText(1.0, 200).size(), 2u + 99u);  // the count is clamped
    EXPECT_EQ(PaddedText(std::int64_t{-5}, 2), "-05");
    // The width is a minimum, so 0 adds nothing and cuts nothing.
    EXPECT_EQ(PaddedText(std::uint64_t{42}, 0), "42");
}

TEST(CaseMapping, UpperCasesByRootRules) {
    // The length in characters can change: six letters become seven, so positions in the input do
    // not carry over to the result.
    EXPECT_EQ(ToUpperInvariant("straße"), "STRASSE");
    EXPECT_EQ(ToUpperInvariant("ελληνικά"), "ΕΛΛΗΝΙΚΆ");
    EXPECT_EQ(ToUpperInvariant("русский"), "РУССКИЙ");
    EXPECT_EQ(ToUpperInvariant("istanbul"), "ISTANBUL");  // no dotted capital I from a Turkish locale
    EXPECT_EQ(ToUpperInvariant(""), "");
    EXPECT_EQ(ToLowerInvariant("ΕΛΛΗΝΙΚΆ Game"), "ελληνικά game");
    // One byte grows to three here, so the result can also be longer than the input in bytes.
    EXPECT_EQ(ToUpperInvariant("a\xff"), "A\xEF\xBF\xBD");  // a malformed byte becomes U+FFFD
}

TEST(StrictParse, IntegersTable) {
    struct Case {
        const char* text;
        // An empty optional marks text that must be refused, which keeps a refusal apart from a
        // parsed 0.
        std::optional<int> want;
    };
    // The whole text has to be the number: spaces, trailing letters, a lone sign and group commas
    // all give no value. The lowest int is written as -2147483647 - 1 because 2147483648 by itself
    // does not fit an int.
    for (auto [text, want] :
         {Case{"12", 12}, Case{"-7", -7}, Case{"+3", 3}, Case{"0", 0}, Case{"2147483647", 2147483647},
          Case{"-2147483648", -2147483647 - 1}, Case{"2147483648", std::nullopt}, Case{"12a", std::nullopt},
          Case{"", std::nullopt}, Case{"1e99", std::nullopt}, Case{"1.0", std::nullopt}, Case{" 1", std::nullopt},
          Case{"1 ", std::nullopt}, Case{"+", std::nullopt}, Case{"-", std::nullopt}, Case{"+-1", std::nullopt},
          Case{"0x10", std::nullopt}, Case{"1,000", std::nullopt}})
        EXPECT_EQ(ParseInt(text), want) << '"' << text << '"';
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One past the largest int64 is refused, not wrapped or cut down to the limit.
    EXPECT_FALSE(ParseInt64("9223372036854775808"));
}

TEST(StrictParse, FloatsTable) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    // inf, nan and hexadecimal are refused though the C library's strtod reads them, and 1e999
    // gives no value instead of infinity. The comparison is exact, so 1e-3 must parse to the same
    // double as the literal 0.001.
    for (auto [text, want] : {Case{"8.5", 8.5}, Case{"-0.25", -0.25}, Case{"+2", 2.0}, Case{"1e-3", 0.001},
                              Case{".5", 0.5}, Case{"3", 3.0}, Case{"1,5", std::nullopt}, Case{"", std::nullopt},
                              Case{"inf", std::nullopt}, Case{"nan", std::nullopt}, Case{"1e999", std::nullopt},
                              Case{"0x1p3", std::nullopt}, Case{"1.5 ", std::nullopt}, Case{"e5", std::nullopt}})
        EXPECT_EQ(ParseDouble(text), want) << '"' << text << '"';
    EXPECT_FALSE(ParseFloat("1e99"));  // beyond float, though a double holds it
    // The result must be the float nearest to 0.1, equal to the literal bit for bit.
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
}
