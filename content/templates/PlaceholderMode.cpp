/*
 * Runs a simple round in which a tap scores a point and sends the figure forward along z, after
 * which it slows and slides back. Start hooks the restart and continue events of PlayerController;
 * Update moves the figure while gameState is 1. All three handlers share speed_, which both events
 * reset so that no motion carries over from before.
 */
#include "content/templates/PlaceholderMode.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/play/PlayerController.h"
#include "game/screens/MainController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"

namespace content {

void PlaceholderMode::Start() {
    // Set ahead of the early return, so the mode is current even when there is no player
    // controller to hook.
    currentMode = this;
    auto* pc = PlayerController::Instance.Get();
    if (!pc) return;
    pc->restartEvent.Install(*this, [this] { OnRestart(); });
    pc->continueEvent.Install(*this, [this] { OnContinue(); });
}

void PlaceholderMode::OnRestart() {
    auto* pc = PlayerController::Instance.Get();
    if (!pc) return;
    speed_ = 0.0f;
    pc->FollowStickCamera(false);
    pc->SpawnStick();
}

void PlaceholderMode::OnContinue() {
    auto* pc = PlayerController::Instance.Get();
    engine::SceneObject* figure = pc ? pc->stick.Get() : nullptr;
    engine::SceneObject* camera = pc ? pc->followCamera.Get() : nullptr;
    if (!figure || !camera) return;
    // The figure comes back to just ahead of the camera.
    glm::vec3 p = figure->transform().LocalPosition();
    // Only z changes; the figure keeps its x and y.
    p.z = camera->transform().Position().z + pc->cameraSlack;
    figure->transform().SetLocalPosition(p);
    speed_ = 0.0f;
}

void PlaceholderMode::Update() {
    auto* pc = PlayerController::Instance.Get();
    auto* panels = MainController::Instance.Get();
    engine::SceneObject* figure = pc ? pc->stick.Get() : nullptr;
    if (!pc || !panels || !figure || panels->gameState != 1) return;
    if (GlobalGameHelper::busyFrames <= 0 && engine::Input::GetMouseButtonDown(0) && !GlobalHelper::IsPointerOverUI()) {
        // The speed is set, not added to, so quick taps do not pile up.
        speed_ = tapSpeed;
        if (auto* scores = ScoreManager::Instance.Get()) scores->AddScore(1);
        if (panels->gameState != 1) return;  // that point won the round
    }
    float dt = engine::Time::DeltaTime();
    // Without taps the speed drops through zero to -slideBackSpeed and stays there. The drop is
    // scaled by dt, so it does not depend on the frame rate.
    speed_ = std::max(speed_ - slowDown * dt, -slideBackSpeed);
    glm::vec3 p = figure->transform().LocalPosition();
    p.z += speed_ * dt;
    figure->transform().SetLocalPosition(p);
    pc->FollowStickCamera(true);
}

}  // namespace content
