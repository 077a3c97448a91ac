/*
 * Turns the command line into a DriverOptions in one left-to-right pass that starts from the
 * struct's defaults. An option with a value takes the next argument, parses it and checks its
 * range before storing it. The first bad argument ends the pass with a message and no options, so
 * a caller never gets a half-filled result. Repeating an option keeps the last value, except for
 * --capture, which adds to a list.
 */
#include "app/DriverOptions.h"

#include <ctime>

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/text/StrictParse.h"
#include "game/net/Endpoint.h"

using engine::text::ParseDouble;
using engine::text::ParseInt64;

namespace {

// Smaller than this leaves no room for a button; larger is no display's.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// Splits at the first lower-case 'x': "800x600" gives {800, 600}, while "800X600" has no separator
// and gives nullopt.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseInt64(text.substr(0, x));
    auto h = ParseInt64(text.substr(x + 1));
    auto fits = [](const std::optional<std::int64_t>& side) {
        return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
    };
    // The range is checked on the 64-bit values, so the casts to int below cannot lose anything.
    if (!fits(w) || !fits(h)) return std::nullopt;
    return std::pair{static_cast<int>(*w), static_cast<int>(*h)};
}

}  // namespace

// Printed to stdout for --help and to stderr after a parse error. The defaults quoted here are
// plain text, so changing one in DriverOptions or RunHeadless means changing it here too.
const char* DriverUsage() {
    return "usage: tavik [options]\n"
           "  --headless            run without a window, sound or network beyond loopback\n"
           "  --frames N            stop after N frames (headless default 600)\n"
           "  --fixed-dt S          seconds per frame (headless default 1/60; a window steps the real\n"
           "                        frame time unless this is given)\n"
           "  --real-time           headless: keep the game clock to the wall clock (two games that race\n"
           "                        each other from scripts meet at the same moments)\n"
           "  --data-dir DIR        the persistent data folder (default $XDG_DATA_HOME/tavik); one running\n"
           "                        game at a time uses a folder\n"
           "  --input FILE          replay an input script\n"
           "  --scene NAME          start in this scene\n"
           "  --seed N              seed the engine's random source\n"
           "  --window WxH          open the window at W x H points (default 540x960); headless, the screen size\n"
           "  --capture FRAME:PATH  write the frame FRAME as a PNG to PATH (repeatable)\n"
           "  --no-adverts          run as a build without adverts (no advert ever ready or shown)\n"
           "  --screenshot-frames N headless: the game's screenshots are placeholder pictures written N frames\n"
           "                        after they are asked for (default 2; 0 never writes one)\n"
           "  --room-service HOST:PORT\n"
           "                        the room service of two-player play for this run (a name or an IPv4\n"
           "                        address; start tavik-roomservice to race on one machine or network)\n"
           "  --net-port N          the local UDP port of two-player play for this run (1-65535; two games\n"
           "                        on one machine need two ports)\n"
           "  --msaa auto|N         multisampling of the 3D scene in a window: N samples (0 is off); auto\n"
           "                        (the default) takes 4 on a graphics card and none on a software renderer\n"
           "  --show-fps            show the frame rate in a corner of every scene\n"
           "  --clock YYYY-MM-DDTHH:MM:SS\n"
           "                        the device's local date and time at start (the clock runs on from there)\n"
           "  --help                this text\n";
}

namespace {

// A local date and time as YYYY-MM-DDTHH:MM:SS; nullopt for any other text or a date that does not exist.
std::optional<long long> ParseLocalTime(std::string_view text) {
    // strptime needs a terminated string, which a string_view does not promise.
    std::string s(text);
    std::tm tm{};
    const char* end = strptime(s.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
    // strptime returns null on a mismatch, otherwise the first unread character; the second test
    // refuses trailing text such as a "Z" after the seconds.
    if (!end || *end != '\0') return std::nullopt;
    // -1 lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    // mktime normalises its argument in place, so the typed date is kept for comparison.
    // 2023-02-30 passes strptime, becomes 2 March in mktime, and is refused because day and month
    // differ.
    std::tm wanted = tm;
    std::time_t t = std::mktime(&tm);
    if (tm.tm_mday != wanted.tm_mday || tm.tm_mon != wanted.tm_mon) return std::nullopt;
    return static_cast<long long>(t);
}

}  // namespace

std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string* error) {
    DriverOptions o;
    // Lets each branch store its message and return nullopt in one statement; a null `error` just
    // drops the message.
    auto fail = [&](std::string msg) -> std::optional<DriverOptions> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Advances the loop's own `i`, so the value is not read again as an option; call it once
        // per option. The next argument is taken whatever it looks like: "--scene --headless"
        // names a scene.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets a flag, so a malformed argument after --help still fails the parse.
            o.help = true;
        } else if (a == "--frames") {
            auto v = value();
            // A missing value and an unparsable one both end as nullopt, so one test below covers
            // both. The other numeric options do the same.
            auto n = v ? ParseInt64(*v) : std::nullopt;
            // Negative counts are refused because -1 in `frames` means the option was not given; 0
            // is accepted and runs no frames.
            if (!n || *n < 0) return fail("--frames takes a whole number of frames");
            o.frames = *n;
        } else if (a == "--fixed-dt") {
            auto v = value();
            auto d = v ? ParseDouble(*v) : std::nullopt;
            if (!d || *d <= 0 || *d > 1) return fail("--fixed-dt takes seconds between 0 and 1");
            o.fixedDt = *d;
            // The value alone cannot show that it was typed, since the default is also a valid
            // step; RunDesktop uses this flag to choose between it and real time.
            o.fixedDtGiven = true;
        } else if (a == "--real-time") {
            o.realTime = true;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir takes a folder");
            o.dataDir = *v;
        } else if (a == "--input") {
            auto v = value();
            if (!v || v->empty()) return fail("--input takes a file");
            o.inputFile = *v;
        } else if (a == "--scene") {
            auto v = value();
            if (!v || v->empty()) return fail("--scene takes a scene name");
            o.scene = *v;
        } else if (a == "--seed") {
            auto v = value();
            auto n = v ? ParseInt64(*v) : std::nullopt;
            // The upper bound is the largest 32-bit value, so the cast to unsigned keeps the seed
            // intact.
            if (!n || *n < 0 || *n > 0xffffffffL) return fail("--seed takes a whole number");
            o.seed = static_cast<unsigned>(*n);
        } else if (a == "--window") {
            auto v = value();
            auto size = v ? ParseWindowSize(*v) : std::nullopt;
            if (!size)
                return fail("--window takes WIDTHxHEIGHT, each from " + std::to_string(kMinWindowSide) + " to " +
                            std::to_string(kMaxWindowSide));
            o.windowWidth = size->first;
            o.windowHeight = size->second;
        } else if (a == "--capture") {
            auto v = value();
            if (!v) return fail("--capture takes FRAME:PATH");
            // The first colon separates, so the path may hold more: "12:/tmp/a:b.png" is frame 12
            // and path "/tmp/a:b.png".
            auto colon = v->find(':');
            if (colon == std::string_view::npos) return fail("--capture takes FRAME:PATH");
            auto f = ParseInt64(v->substr(0, colon));
            auto path = v->substr(colon + 1);
            if (!f || *f < 1 || path.empty()) return fail("--capture takes FRAME:PATH with a frame of 1 or more");
            o.captures.push_back(CaptureRequest{*f, std::string(path)});
        } else if (a == "--no-adverts") {
            o.adverts = false;
        } else if (a == "--screenshot-frames") {
            auto v = value();
            auto n = v ? ParseInt64(*v) : std::nullopt;
            if (!n || *n < 0 || *n > 1000) return fail("--screenshot-frames takes 0 to 1000 frames");
            o.screenshotFrames = static_cast<int>(*n);
        } else if (a == "--room-service") {
            auto v = value();
            // Parsed here only to check it; the text is what gets stored, and main parses it again
            // for the net overrides.
            if (!v || !net::ParseHostPort(*v)) return fail("--room-service takes HOST:PORT with a port of 1-65535");
            o.roomService = *v;
        } else if (a == "--net-port") {
            auto v = value();
            auto n = v ? ParseInt64(*v) : std::nullopt;
            // The order of the tests matters: front() is reached only when a value was given and
            // parsed.
            if (!n || *n < 1 || *n > 65535 || v->front() == '+') return fail("--net-port takes a port of 1-65535");
            o.netPort = static_cast<int>(*n);
        } else if (a == "--msaa") {
            auto v = value();
            // Handled before the number parse because "auto" is stored as -1, a number the range
            // check below refuses when typed.
            if (v && *v == "auto") {
                o.msaa = -1;
                continue;
            }
            auto n = v ? ParseInt64(*v) : std::nullopt;
            if (!n || *n < 0 || *n > 16) return fail("--msaa takes auto or 0 to 16 samples");
            o.msaa = static_cast<int>(*n);
        } else if (a == "--clock") {
            auto v = value();
            auto t = v ? ParseLocalTime(*v) : std::nullopt;
            if (!t) return fail("--clock takes a local time YYYY-MM-DDTHH:MM:SS");
            o.clockStart = *t;
        } else if (a == "--show-fps") {
            o.showFps = true;
        } else {
            // There are no positional arguments, so a bare word ends up here too.
            return fail("unknown argument '" + std::string(a) + "'");
        }
    }
    return o;
}
