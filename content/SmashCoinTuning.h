#pragma once
// Every value the runner worlds set on their components in the scene, in one place.
//
// The runner's four values were chosen by playing headless rounds with a steady automatic player (the content
// tests' autopilot, RunnerCourseTest's survey: levels 1, 5 and 20 of worlds 0 to 10, three start times each).
// At these it wins 25 of 33 first levels in 39 s on average, 16 of 33 at level 5 and 12 of 33 at level 20, where
// a win takes 105 s. A spin of 2.5 rad/s left it waiting too long to face a way out (a third of the first
// levels won); 4 rad/s won 21. A top speed of 9 or a tap of 450 N ran it into deadly objects (18 to 20 first
// levels, 3 or 4 at level 20); a tap of 200 N made level 20 as easy as level 1.
#include <glm/glm.hpp>

namespace content {

struct SmashCoinTuning {
    // --- the runner (GameSmashCoinCnf) ---
    float tapForce = 300.0f;           // newtons over one physics step: 6 m/s for the runner's 1 kg
    glm::vec2 speedRange{3.0f, 8.0f};  // metres per second, lowest and highest
    float minSpin = 4.5f;              // radians per second: one turn in 1.4 s (the body allows 5)
    float propChance = 2.5f;           // a quarter of the segments carry a prop in place of the coin

    // --- the course (GameSmashCoin) ---
    float laneHalfWidth = 6.5f;
    float segmentSpacing = 5.5f;
    float spawnAhead = 25.0f;

    // --- the mode (GamePacker) ---
    const char* modeName = "SmashCoin";
    float helpVersion = 1.0f;
    int helpCode = 0;  // the help shows until this version was seen
    int actionPrice = 10;
    int freeActionLevel = 0;
    const char* seedSuffix = "smash";  // the round controller's seed text ends in a space

    // --- the round controller ---
    float cameraSlack = 3.0f;
    glm::vec3 stickSpawnPosition{0.0f, 0.0f, 0.5f};

    // --- the camera under the follow rig: an orthographic view down the lane ---
    glm::vec3 cameraPosition{0.0f, 26.0f, -9.0f};  // the runner in the lower middle, above the help card
    glm::vec3 cameraAngles{60.0f, 0.0f, 0.0f};     // degrees: looking down the course at 60 degrees
    float cameraSize = 10.0f;                      // half the visible height on a 3:4 screen; taller screens widen it
};

inline constexpr SmashCoinTuning kSmashCoinTuning{};

}  // namespace content
