// GameSmashCoin: start, the round's build, the continue, record markers and the help.
#include "game/play/GameSmashCoin.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/Resources.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundSounds.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/XxHash32.h"
#include "game/uikit/I18N.h"

namespace Qarv {

// The sum is made in 64 bits so that a large level cannot overflow before the cut to INT_MAX.
// Level 10 gives 1000; level -10 gives 0, which is raised to 1.
int GameSmashCoin::TargetFor(int level) {
    std::int64_t target = std::int64_t{50} * level + 500;
    if (target > INT_MAX) return INT_MAX;
    if (target < 1) return 1;
    return static_cast<int>(target);
}

// Without a controller or a current world the round counts as a level round.
bool GameSmashCoin::IsArcade() const {
    PlayerController* pc = Controller();
    return pc && pc->currentWorld && pc->currentWorld->isArcadeMode;
}

bool GameSmashCoin::InVersus() const {
    PlayerController* pc = Controller();
    return pc && pc->versusMode > 0;
}

// An absent configuration, a slot outside the list and an unset template all give nullptr, so
// callers test one pointer. It points into the configuration's own list and must not be kept
// beyond it.
const engine::Template* GameSmashCoin::Effect(int slot) const {
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    if (!cnf || slot < 0 || slot >= static_cast<int>(cnf->effects.size())) return nullptr;
    const engine::Template& effect = cnf->effects[static_cast<std::size_t>(slot)];
    return effect.IsSet() ? &effect : nullptr;
}

bool GameSmashCoin::CheckConfig() {
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    if (!cnf) {
        engine::log::Error("runner mode: no runner configuration in the level; no course is built");
        return false;
    }
    if (!cnf->segmentTemplate.IsSet()) {
        engine::log::Error("runner mode: no segment template; no course is built");
        return false;
    }
    // A spacing that does not move the next segment forward would build segments for ever.
    if (!(segmentSpacing > 0.0f) || !std::isfinite(segmentSpacing)) {
        // The negated comparison above also catches NaN, which is not greater than anything.
        engine::log::Warn("runner mode: segment spacing {} refused; {} is used", segmentSpacing,
                          kDefaultSegmentSpacing);
        segmentSpacing = kDefaultSegmentSpacing;
    }
    // An infinite distance would keep SpawnSegments building without end. Zero and negative
    // distances pass this check.
    if (!std::isfinite(spawnAhead)) {
        engine::log::Warn("runner mode: spawn distance {} refused; 25 is used", spawnAhead);
        spawnAhead = 25.0f;
    }
    if (cnf->propTemplates.empty()) engine::log::Info("runner mode: no prop templates; segments carry no props");
    return true;
}

void GameSmashCoin::Start() {
    InitMode();
    // Set before LoadMeshSets, which reads it to choose the sets.
    mixWorldMeshes = world == 0;
    configOk_ = CheckConfig();
    LoadMeshSets();
}

// Without mixing, the integer division gives neighbouring worlds one set: worlds 2 and 3 both load
// set 1, from the paths ending in World_1_0 to World_1_2.
void GameSmashCoin::LoadMeshSets() {
    meshSets.clear();
    std::vector<int> sets;
    if (mixWorldMeshes)
        for (int s = 0; s < kMeshSetCount; ++s) sets.push_back(s);
    else
        sets.push_back(world / 2);
    for (int s : sets) {
        MeshSet set{};
        for (int i = 0; i < kMeshesPerSet; ++i) {
            std::string path = kMeshPrefix + std::to_string(s) + "_" + std::to_string(i);
            // LoadMesh names a missing path in the log; the segment then keeps its template's mesh.
            set[static_cast<std::size_t>(i)] = engine::Resources::LoadMesh(path);
            // The rings' colliders are cooked now, while the round is loading, not in the frame a ring appears.
            engine::Physics::PrepareMesh(set[static_cast<std::size_t>(i)]);
        }
        meshSets.push_back(set);
    }
}

// Chains the digest: the old value in decimal, a bar and the new part are hashed together, so the
// same parts in another order give another result. A first part "a" of a course hashes the text
// "0|a".
void GameSmashCoin::MixCourseHash(const std::string& part) {
    static const XxHash32 hasher{0};
    courseHash = hasher.HashText(std::to_string(courseHash) + "|" + part);
}

void GameSmashCoin::OnRestart() {
    status = -1;
    level = PlayerController::level;
    world = PlayerController::world;
    // Two players race one course whatever world each has stored: every mesh set, as in world 0.
    if (bool mix = world == 0 || InVersus(); mix != mixWorldMeshes) {
        mixWorldMeshes = mix;
        LoadMeshSets();
    }
    PlayerController* pc = Controller();
    seedText = (pc ? pc->levelSeedText : std::string()) + seedSuffix;
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    glm::vec2 range = cnf ? cnf->speedRange : glm::vec2(0.0f);
    // Squared per component: a range of 4 to 10 gives 16 and 100.
    speedSquares = range * range;
    // Two players race the same course with no score target.
    if (!IsArcade() && !InVersus()) {
        PlayerController::targetScore = TargetFor(level);
        if (pc) pc->RefreshRemainingLabel();
    }
    engine::log::Info("runner round: world {} level {} target {} seed '{}'", world, level,
                      PlayerController::targetScore, seedText);
    slowTimer = 0.0f;
    StartRoutine(BuildRoutine());
    // Each record line may appear once more in the new round.
    markerShown = {0, 0, 0};
}

engine::Routine GameSmashCoin::BuildRoutine() {
    PlayerController* pc = Controller();
    // The tuning is checked once in Start, not at each restart. Leaving here, or below without a
    // block, keeps status at the -1 set by OnRestart.
    if (!configOk_ || !pc) {
        engine::log::Error("runner mode: the round has no course");
        co_return;
    }
    // 1. the level root, with the mode's scenery
    boardRoot = pc->playerContainer;
    if (mapTemplate.IsSet()) {
        engine::SceneObject* map = mapTemplate.Instantiate(boardRoot.Get());
        mapObject = map ? map->GetComponent<MapManager>() : nullptr;
    }
    // 2. the course from the start
    segments.clear();
    pc->FollowStickCamera(false);
    // SpawnSegments goes on from these values, so the place, the digest and the empty list must be
    // reset before it runs; a digest left over from the last round would differ for the same
    // course.
    nextSegmentZ = kFirstSegmentZ;
    courseHash = 0;
    SpawnSegments();
    // 3. the runner
    engine::SceneObject* stick = pc->SpawnStick();
    BlockManager* block = stick ? stick->GetComponentInChildren<BlockManager>() : nullptr;
    if (!block) {
        engine::log::Error("runner mode: the stick holder has no block; the round cannot be played");
        co_return;
    }
    runner = block;
    // Follows first children down from the stick: slot, model, animated object. A model without
    // children is taken as the animated object itself, and when the chain breaks the block keeps
    // its animator.
    engine::SceneObject* slot = stick->ChildCount() > 0 ? stick->Child(0) : nullptr;
    engine::SceneObject* model = slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
    engine::SceneObject* animated = model && model->ChildCount() > 0 ? model->Child(0) : model;
    if (animated) block->animator = animated->GetComponent<engine::Animator>();
    if (auto* body = block->body.Get()) body->SetMaxAngularVelocity(kRunnerMaxSpin);
    // 4. the camera on the runner, which now waits for the first tap
    pc->FollowStickCamera(true);
    // Distance points start from the runner's present place, so the starting z itself pays
    // nothing.
    scoredZ = block->transform().LocalPosition().z;
    // Set only now that course, runner and camera are in place.
    status = 0;
    engine::log::Info("runner course ready: {} segments up to z {}, course hash {:08x}", segments.size(), nextSegmentZ,
                      courseHash);
    // 5. the help, for a first round of the run and the first plays of the game
    if (helpActive || GlobalHelper::interstitialCycle == -1 || GlobalHelper::GetPlayTimes() <= 2) ShowHelp(0);
    co_return;
}

// The runner comes back at the camera's z less the slack. With the camera at z 100 and a slack of
// 10 that is z 90: rings before z 95 are hidden with their deadly objects, from 95 up to 106 only
// the deadly object goes, and from 106 on nothing changes.
void GameSmashCoin::OnContinue() {
    PlayerController* pc = Controller();
    engine::SceneObject* camera = pc ? pc->followCamera.Get() : nullptr;
    if (!pc || !camera) return;
    glm::vec3 c = camera->transform().LocalPosition();
    float d = pc->cameraSlack;
    // What stands where the runner comes back is cleared away.
    for (std::size_t i = segments.size(); i-- > 0;) {
        MapManager* map = segments[i].Get();
        engine::SceneObject* holder = map ? map->Point(0) : nullptr;
        if (!holder) {
            // The loop runs from the back, so this erase does not shift entries still to be
            // visited.
            segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        float z = holder->transform().LocalPosition().z;
        engine::SceneObject* deadly = map->Point(1);
        if (z < c.z - d + 5.0f) {
            if (auto* ring = map->segment.Get()) ring->SetActive(false);
            if (deadly) deadly->SetActive(false);
        } else if (z < c.z - d + 16.0f) {
            if (deadly) deadly->SetActive(false);
        }
    }
    if (BlockManager* block = runner.Get()) {
        block->transform().SetLocalPosition({c.x, c.y, c.z - d});
        // The runner restarts from rest; its old speed would carry on otherwise.
        if (auto* body = block->body.Get()) body->SetVelocity(glm::vec3(0.0f));
    }
    pc->FollowStickCamera(true);
    status = 0;
    engine::log::Info("runner continues at z {:.1f}", c.z - d);
}

bool GameSmashCoin::TryPaidAction(ControlButton&) { return false; }

void GameSmashCoin::PlaceRecordMarkers() {
    RoundState* round = Round();
    PlayerController* pc = Controller();
    BlockManager* block = runner.Get();
    if (!round || !pc || !block) return;
    float z = block->transform().LocalPosition().z;
    // This case returns before the record flags are read, so it neither uses nor changes them.
    if (round->gameState <= RoundPhase::BeforeFirstRound && pc->roundWon == 1) {
        SpawnMarker(GameSmashCoinCnf::kTargetMarker, z);
        return;
    }
    ScoreManager* scores = ScoreManager::Instance.Get();
    if (!IsArcade() || round->gameState <= RoundPhase::BeforeFirstRound || !scores) return;
    int score = scores->GetScore();
    bool shown = false;
    // The high score is tested first. With a level best of 300 and a high score of 500, a score of
    // 310 brings the best marker and 520 the high-score one; a jump straight to 520 brings only
    // the latter, as the best flag is set below for either.
    if (score >= scores->GetHighScore() && markerShown[2] == 0) {
        SpawnMarker(GameSmashCoinCnf::kHighScoreMarker, z);
        markerShown[2] = 1;
        shown = true;
    } else if (score >= scores->GetLevelBest() && scores->GetLevelBest() >= 2 && markerShown[1] == 0) {
        SpawnMarker(GameSmashCoinCnf::kBestMarker, z);
        shown = true;
    }
    if (!shown) return;
    markerShown[1] = 1;
    RoundSounds::Current().PlayEffect(RoundSounds::Effect::Record, false, true, 1.0f);
}

void GameSmashCoin::SpawnMarker(int marker, float z) {
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    if (!cnf || marker < 0 || marker >= static_cast<int>(cnf->markerTemplates.size())) {
        engine::log::Warn("runner mode: no marker template {}", marker);
        return;
    }
    engine::SceneObject* line = cnf->markerTemplates[static_cast<std::size_t>(marker)].Instantiate(boardRoot.Get());
    if (!line) return;
    // The line starts one unit below its place and rises to y 0 in half a second.
    line->transform().SetLocalPosition({0.0f, -1.0f, z});
    engine::tween::MoveLocalY(*line, 0.0f, 0.5f);
}

void GameSmashCoin::ShowHelp(int step) {
    helpActive = true;
    if (RoundPanels::Installed()) RoundPanels::Current().SetPanelState(RoundPanels::kModeHelpPanel);
    SetHelpStep(step);
}

// Steps 0 and 1 show the text and step 2 clears it, while helpObject shows at step 0 only. From
// step 1, a call with -1 reaches 2 and records the help as seen.
void GameSmashCoin::SetHelpStep(int step) {
    if (step == -1) step = helpStep + 1;
    helpStep = step;
    if (helpStep < 2) {
        if (auto* label = helpText.Get()) {
            auto* i18n = Velmar::I18N::Instance();
            label->text = i18n ? i18n->GetText(kHelpKey) : kHelpKey;
        }
    } else {
        if (auto* label = helpText.Get()) label->text.clear();
        MarkHelpSeen();
    }
    if (auto* help = helpObject.Get()) help->SetActive(helpStep == 0);
}

}  // namespace Qarv
