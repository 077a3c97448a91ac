#pragma once
// Command-line options of the tavik executable.
#include <optional>
#include <string>
#include <vector>

struct CaptureRequest {
    long frame = 0;
    std::string path;
};

struct DriverOptions {
    bool headless = false;
    bool help = false;
    long frames = -1;  // -1: until the window closes (headless: 600)
    double fixedDt = 1.0 / 60.0;
    bool fixedDtGiven = false;  // a window steps the real frame time unless --fixed-dt is given
    bool realTime = false;      // headless: a frame never runs ahead of the wall clock
    std::string dataDir;
    std::string inputFile;
    std::string scene;  // first scene instead of the game's own
    std::optional<unsigned> seed;
    int windowWidth = 540;  // the window's size in screen points; headless, the screen's size in pixels
    int windowHeight = 960;
    std::vector<CaptureRequest> captures;
    bool adverts = true;                  // false: no advert service, as a build without adverts
    int screenshotFrames = 2;             // headless: frames until a game's screenshot is written; 0 never
    std::string roomService;              // HOST:PORT of the room service for this run; empty: the configured one
    int netPort = 0;                      // local UDP port for this run; 0: the stored one
    int msaa = -1;                        // samples of the window's 3D scene; -1 chooses by the GL renderer
    bool showFps = false;                 // the scenes show their frame-rate label
    std::optional<long long> clockStart;  // --clock: the wall clock starts at this local time (seconds since 1970)
};

// Parses argv. On a malformed or unknown argument returns nullopt and fills `error`.
std::optional<DriverOptions> ParseDriverOptions(int argc, char** argv, std::string* error);
const char* DriverUsage();
