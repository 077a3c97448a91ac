/*
 * Moves all parts of a figure as one rigid body, by a pose worked out from the animator's state
 * and the time spent in it. Start stores where each child of the figure stands, and Update lays
 * the pose over those stored places. Since no pose builds on the last frame's, rounding errors
 * don't add up.
 */
#include "content/templates/FigurePose.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"

namespace content {
namespace {

struct Pose {
    glm::vec3 lift{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
};

// The pose of a state `t` seconds in; nothing for a state this figure has no clip for.
bool PoseOf(const std::string& state, float t, Pose& pose) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    if (state == "Idle") {
        pose.lift.y = 0.03f * std::sin(t * kTau * 0.6f);
    } else if (state == "Sway") {
        pose.turn = glm::angleAxis(glm::radians(10.0f) * std::sin(t * kTau * 0.7f), glm::vec3(0, 0, 1));
    } else if (state == "Look") {
        pose.turn = glm::angleAxis(glm::radians(35.0f) * std::sin(t * kTau * 0.25f), glm::vec3(0, 1, 0));
    } else if (state == "Hop") {
        // One hop takes 0.9 s: the sine rises to the full 0.18 at 0.225 s, and from 0.45 s on max
        // holds the figure on the ground.
        float phase = std::fmod(t, 0.9f) / 0.9f;
        pose.lift.y = 0.18f * std::max(0.0f, std::sin(phase * kTau));
    } else {
        return false;
    }
    return true;
}

}  // namespace

void FigurePose::Start() {
    engine::SceneObject* figure = gameObject().Parent();
    if (!figure) return;
    for (auto* part : figure->Children())
        rest_.push_back({part, part->transform().LocalPosition(), part->transform().LocalRotation()});
}

void FigurePose::Update() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    Pose pose;
    bool posing = animator && animator->Enabled() && PoseOf(animator->CurrentState(), animator->StateTime(), pose);
    // After a pose ends, one more pass runs with the default Pose and puts the parts back at rest.
    if (!posing && !posed_) return;
    // The figure turns about its own upright axis through its feet.
    for (const Rest& r : rest_) {
        engine::SceneObject* part = r.part.Get();
        if (!part) continue;
        part->transform().SetLocalPosition(pose.turn * r.position + pose.lift);
        part->transform().SetLocalRotation(pose.turn * r.rotation);
    }
    posed_ = posing;
}

}  // namespace content
