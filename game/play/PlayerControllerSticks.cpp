// PlayerController: the stick of a round, its figure and the camera that follows it.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/play/PlayerController.h"
#include "game/state/GlobalHelper.h"
#include "game/state/LevelRecord.h"

using engine::Settings;

std::vector<int> PlayerController::UnlockedStickIds() const {
    // The list reads ",0,3,7,": its first and last entries are the empty texts around the ids.
    std::vector<int> ids;
    for (std::size_t i = 1; i + 1 < unlockedSticks.size(); ++i) {
        if (auto id = ParseStrictInt32(unlockedSticks[i]))
            ids.push_back(*id);
        else
            engine::log::Warn("unlocked sticks: entry '{}' is no stick id; skipped", unlockedSticks[i]);
    }
    return ids;
}

int PlayerController::GetStickId() {
    int stored = Settings::GetInt(kStickIdKey, 0);
    if (stored != -1) {
        stickId = stored;
        return stickId;
    }
    if (unlockedSticksText.empty()) return stickId;
    // Only the first stick is unlocked: it is the stick, and the choice is stored as such.
    if (unlockedSticks.size() <= 3) {
        stickId = 0;
        Settings::SetInt(kStickIdKey, 0);
        Settings::Save();
        return stickId;
    }
    std::vector<int> ids = UnlockedStickIds();
    if (ids.empty()) {
        stickId = 0;
        return stickId;
    }
    int count = static_cast<int>(ids.size());
    // A new shuffled pass once the last one is used up (or the list changed under it).
    if (stickOrderIndex < 0 || stickOrderIndex >= static_cast<int>(stickOrder.size()) - 1 ||
        static_cast<int>(stickOrder.size()) != count) {
        stickOrder = GlobalHelper::RandomArray(0, count - 1, count);
        stickOrderIndex = 0;
    } else {
        stickOrderIndex += 1;
    }
    stickId = ids[static_cast<std::size_t>(stickOrder[static_cast<std::size_t>(stickOrderIndex)])];
    return stickId;
}

engine::SceneObject* PlayerController::SpawnStick() {
    engine::SceneObject* holder = stickHolderTemplate.Instantiate(nullptr);
    if (!holder) return nullptr;  // Instantiate said why
    std::string path = kStickTemplatePrefix + std::to_string(stickId);
    if (!engine::Templates::Has(path)) {
        engine::log::Warn("missing stick template {}; stick 0 is used", path);
        path = std::string(kStickTemplatePrefix) + "0";
    }
    engine::SceneObject* slot = holder->ChildCount() > 0 ? holder->Child(0) : holder;
    if (engine::SceneObject* figure = engine::Templates::Instantiate(path, nullptr)) {
        figure->SetParent(slot, engine::ParentMode::ResetLocal);
        engine::log::Info("stick {} spawned", path);
    }
    if (auto* container = playerContainer.Get()) holder->SetParent(container, engine::ParentMode::ResetLocal);
    holder->transform().SetLocalPosition(stickSpawnPosition);
    stick = holder;
    return holder;
}

void PlayerController::FollowStickCamera(bool follow) {
    engine::SceneObject* camera = followCamera.Get();
    if (!camera) return;
    if (!follow) {
        camera->transform().SetPosition(glm::vec3(0.0f));
        return;
    }
    engine::SceneObject* figure = stick.Get();
    if (!figure) return;
    float c = camera->transform().Position().z;
    float s = figure->transform().LocalPosition().z;
    if (std::abs(c - s) <= cameraSlack) return;
    if (c < s) {
        camera->transform().SetPosition({0.0f, 0.0f, s - cameraSlack});
        return;
    }
    camera->transform().SetPosition({0.0f, 0.0f, c});
    // The stick fell too far behind: the round is over.
    if (c - s > kStickLostDistance) StartRoutine(EndRound());
}
