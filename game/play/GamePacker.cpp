// GamePacker: the mode's start (InitMode), its help, the help button's world move and the control buttons.
#include "game/play/GamePacker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/TileMaker.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"

namespace Qarv {

PlayerController* GamePacker::Controller() { return PlayerController::Instance.Get(); }

RoundState* GamePacker::Round() { return RoundPanels::Current().Round(); }

// Runs in a fixed order: level and world are copied first because the help checks below read them,
// and a pending help request comes last so that it can override the outcome of those checks.
void GamePacker::InitMode() {
    // 1. the running mode, on the controller's level
    currentMode = this;
    level = PlayerController::level;
    world = PlayerController::world;
    PlayerController* pc = Controller();
    // 2. the mode's own interface pieces
    if (hudTemplate.IsSet()) hudObject = hudTemplate.Instantiate(pc ? pc->hudAnchor.Get() : nullptr);
    if (overlayTemplate.IsSet()) overlayObject = overlayTemplate.Instantiate(pc ? pc->overlayAnchor.Get() : nullptr);
    // 3. the round controller's events come here
    if (pc) {
        // The lambdas call virtual methods, so a derived mode receives an event by overriding the
        // method, without installing anything itself.
        pc->restartEvent.Install(*this, [this] { OnRestart(); });
        pc->continueEvent.Install(*this, [this] { OnContinue(); });
        pc->blockCollisionEvent.Install(
            *this, [this](BlockManager* a, BlockManager* b, bool trigger, const engine::Collision* contact) {
                OnBlockCollision(a, b, trigger, contact);
            });
        pc->blockEvent.Install(*this,
                               [this](BlockManager* a, BlockManager* b, int code) { OnBlocksParted(a, b, code); });
        pc->commandEvent.Install(*this, [this](const std::string& text) { OnText(text); });
    } else {
        engine::log::Warn("game mode {} started without a round controller", modeName);
    }
    if (takesScoreChanges) ScoreManager::ScoreChanged.Install(*this, [this](int score) { OnScore(score); });
    // 4. and 5. is the help due?
    float stored = engine::Settings::GetFloat(kHelpVersionPrefix + modeName, -1.0f);
    // A code of -13 names world 3, since 13 == 3 + 10. On a match the code becomes 1, meaning this
    // world; otherwise it stays negative so that ContinueToWorld can still work out the target.
    // Codes from -9 to -1 match no branch and leave helpActive as it was.
    if (helpCode <= kWorldHelpCode) {
        if (level == 1 && -helpCode == world + 10) {
            helpCode = 1;
            helpActive = true;
        }
    } else if (helpCode == 1) {
        if (level == 1) helpActive = true;
    } else if (helpCode == 0) {
        if (stored < helpVersion) helpActive = true;
    }
    // 6. the help's layout, or the round controller's own help object and label
    engine::SceneObject* helpPanel = RoundPanels::Current().Panel(RoundPanels::kModeHelpPanel);
    if (helpTemplate.IsSet() && helpPanel) {
        // The old children are hidden before the layout is created under the same panel; the other
        // way round, the loop would hide the new layout too.
        for (auto* child : helpPanel->Children()) child->SetActive(false);
        engine::SceneObject* layout = helpTemplate.Instantiate(helpPanel);
        helpLayout = layout ? layout->GetComponent<MapManager>() : nullptr;
        if (MapManager* map = helpLayout.Get()) {
            // The layout must keep its order of points: 0 is the object shown as help, 1 the one
            // carrying the text label.
            helpObject = map->Point(0);
            engine::SceneObject* labelObject = map->Point(1);
            helpText = labelObject ? labelObject->GetComponent<engine::ui::TextLabel>() : nullptr;
        } else {
            engine::log::Warn("help layout of {} has no map manager", modeName);
        }
    } else if (pc) {
        helpObject = pc->helpObject;
        helpText = pc->helpLabel;
    }
    // 7. the board
    if (!tileMaker) tileMaker = gameObject().GetComponent<QarvPuzzle::TileMaker>();
    if (pc) pc->tileMaker = tileMaker.Get();
    // 8. the help asked for before the scene was loaded again
    if (pendingHelpWorld >= 0) {
        // The request is static, so it outlives the scene reload that ContinueToWorld asks for. It
        // is cleared even when the world differs, so a stale request cannot start help later.
        if (pendingHelpWorld == world) {
            helpActive = true;
            StartRoutine(HelpStartRoutine());
        }
        pendingHelpWorld = -1;
    }
}

engine::Routine GamePacker::HelpStartRoutine() {
    co_await engine::NextFrame{};
    // The controller is looked up after the wait, so none is held across the frame.
    if (PlayerController* pc = Controller()) pc->StartRound();
}

// Storing the current version makes InitMode's test fail next time: with 2 stored, 2 < 2 is false,
// and the help is due again only once helpVersion is raised.
void GamePacker::MarkHelpSeen() {
    engine::Settings::SetFloat(std::string(kHelpVersionPrefix) + modeName, helpVersion);
    engine::Settings::Save();
    helpActive = false;
    if (RoundPanels::Installed()) RoundPanels::Current().HidePanels(RoundPanels::kModeHelpPanel);
    if (auto* help = helpObject.Get()) help->SetActive(false);
}

// Takes one of two paths: a help code naming another world saves that world and reloads the scene,
// leaving the start to InitMode; otherwise the round restarts in place. With helpCode 0 the level
// record is not touched.
void GamePacker::ContinueToWorld() {
    PlayerController* pc = Controller();
    if (!pc) return;
    if (helpCode <= kWorldHelpCode) {
        int target = -helpCode - 10;
        if (target != PlayerController::world) {
            LevelRecord record = GlobalHelper::LoadLevelRecord(target);
            engine::Settings::SetInt(PlayerController::kWorldKey, target);
            engine::Settings::Save();
            // The first record value is reset to 1 while record[1] and record[2] are carried over
            // unchanged.
            GlobalHelper::SaveLevelRecord(target, 1, record[1], record[2], 1);
            pendingHelpWorld = target;
            StopAllRoutines();
            engine::log::Info("help of world {}: the main scene is loaded there", target);
            if (loadScene)
                loadScene(PlayerController::kSceneName);
            else
                engine::Eng().LoadScene(PlayerController::kSceneName);
            return;
        }
        // The named world is already the current one, so the code falls through to the block
        // below, which resets this world's record.
        helpCode = 1;
    }
    if (helpCode == 1) {
        LevelRecord record = GlobalHelper::LoadLevelRecord(PlayerController::world);
        GlobalHelper::SaveLevelRecord(PlayerController::world, 1, record[1], record[2], 1);
    }
    helpActive = true;
    StopAllRoutines();
    if (RoundState* round = Round()) {
        round->gameState = RoundPhase::Ended;
        round->startReady = 1;
    }
    pc->StartRound();
}

int GamePacker::OnControlButton(ControlButton& button) {
    // A soundMode of 1 means the click was already heard, so the default answer is 0; another
    // value is returned as it stands.
    int result = button.soundMode == 1 ? 0 : button.soundMode;
    if (button.code == kCloseHelpCode) {
        MarkHelpSeen();
    } else if (button.code == kPaidActionCode && TryPaidAction(button)) {
        if (engine::SceneObject* image = button.image.Get()) {
            engine::tween::Complete(*image);
            engine::tween::ShakeScale(*image, 0.5f, 1.0f, 10, 90.0f, true);
        }
        // A paid action that goes through answers with the click sound whatever soundMode holds; a
        // refused one keeps the default answer.
        result = 1;
    }
    return result;
}

// This is a charge as well as a check: each successful call above the free levels takes the price
// again, so call it once per action.
bool GamePacker::TryPaidAction(ControlButton&) {
    RoundState* round = Round();
    if (status != 0 || !round || round->gameState <= RoundPhase::BeforeFirstRound) return false;
    // With freeActionLevel 3, levels up to 3 return here before coins are looked at.
    if (freeActionLevel >= PlayerController::level) return true;
    // Holding exactly the price is enough. A shortfall returns false even after the gift panel was
    // opened, so the player has to click again.
    if (GlobalHelper::GetCoins() < actionPrice) {
        if (showGiftPanel) showGiftPanel();
        return false;
    }
    RoundPanels::Current().AddCoins(-actionPrice);
    return true;
}

}  // namespace Qarv
