#pragma once
// Every value the runner worlds set on their components in the scene, in one place.
//
// The runner's four values were chosen by playing headless rounds with a steady automatic player (the content
// tests' autopilot) over worlds 0 to 10 and levels 1 to 20. A spin of 2.5 rad/s left it waiting too long to
// face a way out and it won a third of the rounds; 4 to 4.5 rad/s let it steer; top speeds of 9 and more made it
// run into deadly objects, 6 made rounds drag. At these values it wins most first levels in 30 to 50 seconds
// and loses most level-20 rounds, which ask for 1500 points instead of 550 on the same kind of course.
#include <glm/glm.hpp>

namespace content {

struct SmashCoinTuning {
    // --- the runner (GameSmashCoinCnf) ---
    float tapForce = 300.0f;                 // newtons over one physics step: 6 m/s for the runner's 1 kg
    glm::vec2 speedRange{3.0f, 8.0f};        // metres per second, lowest and highest
    float minSpin = 4.5f;                    // radians per second: one turn in 1.4 s (the body allows 5)
    float propChance = 2.5f;                 // a quarter of the segments carry a prop in place of the coin

    // --- the course (GameSmashCoin) ---
    float laneHalfWidth = 6.5f;
    float segmentSpacing = 5.5f;
    float spawnAhead = 25.0f;

    // --- the mode (GamePacker) ---
    const char* modeName = "SmashCoin";
    float helpVersion = 1.0f;
    int helpCode = 0;                        // the help shows until this version was seen
    int actionPrice = 10;
    int freeActionLevel = 0;
    const char* seedSuffix = "smash";         // the round controller's seed text ends in a space

    // --- the round controller ---
    float cameraSlack = 3.0f;
    glm::vec3 stickSpawnPosition{0.0f, 0.0f, 0.5f};

    // --- the camera under the follow rig: an orthographic view down the lane ---
    glm::vec3 cameraPosition{0.0f, 26.0f, -5.0f};
    glm::vec3 cameraAngles{60.0f, 0.0f, 0.0f};  // degrees: looking down the course at 60 degrees
    float cameraSize = 12.0f;                   // half the visible height: the whole lane on a phone screen
};

inline constexpr SmashCoinTuning kSmashCoinTuning{};

}  // namespace content
