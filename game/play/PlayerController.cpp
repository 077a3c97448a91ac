// PlayerController: start-up, the level pointer, the round start, scores, the per-frame step, the continue and
// the result-panel commands.
#include "game/play/PlayerController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/TextLabel.h"
#include "game/play/GamePacker.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/play/RoundEndRoutine.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/RoundTarget.h"
#include "game/play/VersusRace.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"
#include "game/state/LevelRecord.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/TavikPrefabFont.h"

using engine::Settings;
using engine::text::Format;

namespace {

int SaturatingIncrement(int v) { return v == INT_MAX ? v : v + 1; }

void DestroyChildren(engine::SceneObject& parent) {
    for (auto* child : parent.Children()) engine::Destroy(child);
}

void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, std::string text) {
    if (auto* l = label.Get()) l->text = std::move(text);
}

}  // namespace

void PlayerController::Awake() { ClaimFirstInstance(Instance, *this, false); }

void PlayerController::Start() {
    // 1. the current theme colour at once
    if (Qarv::RoundPanels::Installed()) Qarv::RoundPanels::Current().TweenThemeColor(-2, 0.0f);
    // 2. the hint offer waits hidden at its full size
    if (auto* offer = hintOfferPanel.Get()) {
        offer->transform().SetLocalScale(glm::vec3(1.0f));
        offer->SetActive(false);
    }
    // 3. the level pointer
    LoadLevelPointer();
    // 4. the unlocked sticks
    unlockedSticksText = Settings::GetString(kStickUnlockedKey, kDefaultUnlockedSticks);
    unlockedSticks.clear();
    for (std::string_view part : SplitAtCommas(unlockedSticksText)) unlockedSticks.emplace_back(part);
    // 5. scores come here; the score keeping reads this controller's world
    ScoreManager::ScoreChanged.Install(*this, [this](int score) { OnScoreChanged(score); });
    ScoreManager::currentWorldSource = [] { return PlayerController::world; };
    ScoreManager::highestWorldSource = [] { return PlayerController::worldMax; };
    // 6. the price of the first stick not yet unlocked
    for (int id = 0; id < GlobalGameHelper::stickCount; ++id) {
        if (unlockedSticksText.find("," + std::to_string(id) + ",") == std::string::npos) {
            nextStickPrice = GlobalGameHelper::StickPrice(id);
            break;
        }
    }
    // 7. the highest world index
    worldMax = Settings::GetInt(kWorldMaxKey, 0);
    // 8. the hint offer's texts
    const auto& config = TavikGlobalConfig::Current();
    SetLabel(hintPriceLabel, "C-" + std::to_string(config.hintPrice));
    SetLabel(hintAmountLabel, "x" + std::to_string(config.hintPackAmount));
    // 9. the main camera fits the screen
    GlobalGameHelper::FitCameraToAspect(-1.0f, 11.5f, 0);
    // 10. how many worlds the game offers
    auto* worlds = worldConfig.Get();
    if (worlds && worlds->loopWorlds == 0 && worlds->WorldCount() > 0) {
        worldMax = worlds->WorldCount() - 1;
        Settings::SetInt(kWorldMaxKey, worldMax);
        Settings::Save();
        GlobalGameHelper::highestWorldIndex = worldMax;
    } else if (worlds && worlds->loopWorlds > 1) {
        GlobalGameHelper::highestWorldIndex = worlds->loopWorlds;
    }
    // 11. the world's level content
    if (!worlds) {
        engine::log::Error("missing world {}: no world list", world);
        return;
    }
    const Qarv::GamePackerWorld* entry = worlds->GetWorld(world);
    if (!entry) return;  // GetWorld reported it
    currentWorld = *entry;
    if (!currentWorld->mainPrefab.IsSet()) {
        engine::log::Error("missing world {}: no level content", world);
        return;
    }
    currentWorld->mainPrefab.Instantiate(levelParent.Get());
}

void PlayerController::LoadLevelPointer() {
    world = Settings::GetInt(kWorldKey, 0);
    roundFilePath = (engine::DataFolder::Path() / ("LevelWorld_" + std::to_string(world) + ".txt")).string();
    LevelRecord record = GlobalHelper::LoadLevelRecord(world);
    level = std::max(record[0], 1);
    reachedLevel = record[1];
    frontierAttempts = record[2];
    levelSeedText = Format("world: {0}, level {1}, packId {2} ", world, level, GlobalGameHelper::digestSalt);
}

bool PlayerController::ReadyForRound(int gameState) const {
    Qarv::RoundState* round = Qarv::RoundPanels::Current().Round();
    return round && gameState <= Qarv::RoundPhase::BeforeFirstRound && round->startReady > 0;
}

void PlayerController::StartRound() {
    Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    Qarv::RoundState* round = panels.Round();
    if (!round) {
        engine::log::Warn("round start: no in-level panels in this scene");
        return;
    }
    // 1. to 4. whether a round may start now, and with which mode
    Qarv::GamePacker* mode = ModeForNewRound(*round);
    if (!mode) return;
    // 5. panels and flags of a new round
    ResetPanelsAndFlagsForRound(panels, *round);
    // 6. the stick: a running race keeps the stick it announced
    ChooseRoundStick();
    // 7. a new score
    auto* scores = ScoreManager::Instance.Get();
    if (scores) scores->Reset();
    // 8. the level root and the blocks start empty
    ClearLevelForRound(*mode);
    // 9. labels and target
    ShowRoundLabelsAndTarget(scores);
    // 10. the round is on
    SwitchRoundOn(*round);
    // 11. rounds started at the frontier are counted
    CountFrontierAttempt();
    // 12. the banner stays away from the first plays of the game
    ShowOrHideBannerForRound();
    // 13. alone the round waits for the first tap; a race is already running
    if (versusMode <= 0)
        round->gameState = Qarv::RoundPhase::WaitingForFirstTap;
    else
        panels.SetPanelState(Qarv::RoundPanels::kRaceLayerPanel);
    engine::log::Info("round {} started: world {} level {} target {}", roundSerial, world, level, targetScore);
    // 14. the mode builds its round
    restartEvent();
    // The label shows this round's count, whatever the mode did to the target.
    RefreshRemainingLabel();
}

Qarv::GamePacker* PlayerController::ModeForNewRound(const Qarv::RoundState& round) {
    // 1. only from a finished round (or none) and with the round-ready flag
    if (!ReadyForRound(round.gameState)) return nullptr;
    // A round needs its world and its game mode; without them nothing starts.
    if (!worldConfig) {
        engine::log::Error("missing world {}: no world list", world);
        return nullptr;
    }
    if (!currentWorld) {
        engine::log::Error("missing world {}", world);
        return nullptr;
    }
    Qarv::GamePacker* mode = Qarv::GamePacker::currentMode.Get();
    if (!mode) {
        engine::log::Error("missing world {}: no game mode", world);
        return nullptr;
    }
    // 2. a due gift is shown first (never in the middle of a two-player race)
    if (versusMode <= 0 && giftCheckPlays >= 0 && GlobalHelper::GetPlayTimes() > giftCheckPlays &&
        Qarv::RoundServices::GiftDue())
        return nullptr;
    // 3. the mode may hold rounds back
    if (mode->holdRounds) return nullptr;
    // 4. the level pointer again (a race keeps the level it was given)
    if (versusMode <= 0) LoadLevelPointer();
    return mode;
}

void PlayerController::ResetPanelsAndFlagsForRound(Qarv::RoundPanels& panels, Qarv::RoundState& round) {
    themeTimer = 0;
    panels.HidePanels();
    panels.SetPanelState(Qarv::RoundPanels::kRoundLayerPanel);
    panels.SetPanelState(Qarv::RoundPanels::kHudPanel);
    round.startReady = 0;
    round.lastPanelKind = Qarv::RoundPanels::kNoKind;
    roundWon = 0;
    roundSerial += 1;
}

void PlayerController::ChooseRoundStick() {
    bool raceRunning = versusMode > 0 && Qarv::VersusRace::Current().RaceState() != Qarv::VersusRace::kRaceIdle;
    if (!(raceRunning && roundStickId >= -1)) stickId = GetStickId();
    roundStickId = stickId;
}

void PlayerController::ClearLevelForRound(const Qarv::GamePacker& mode) {
    if (mode.clearLevelRoot)
        if (auto* root = playerContainer.Get()) DestroyChildren(*root);
    if (auto* blocks = blockContainer.Get(); blocks && blocks != playerContainer.Get()) DestroyChildren(*blocks);
}

void PlayerController::ShowRoundLabelsAndTarget(const ScoreManager* scores) {
    if (currentWorld->isArcadeMode || versusMode > 0) {
        SetLabel(levelLabel, Format("{0:D2}", scores ? scores->GetLevelBest() : 0));
        if (versusMode <= 0) levelSeedText = Format("{0:F10}", engine::Random::Range(0.0f, 9.0f));
        targetScore = 0;
    } else {
        SetLabel(levelLabel, Format("{0:D2}-{1:D2}", world, level));
        targetScore = RoundTargetFor(level);
    }
}

void PlayerController::SwitchRoundOn(Qarv::RoundState& round) {
    hintGate = -1;
    GlobalGameHelper::busyFrames = 5;
    round.gameState = Qarv::RoundPhase::Playing;
    continuesAllowed = 0;
    continuesUsed = 0;
}

void PlayerController::CountFrontierAttempt() {
    if (targetScore > 0 && level == reachedLevel) {
        frontierAttempts = SaturatingIncrement(frontierAttempts);
        GlobalHelper::SaveLevelRecord(world, level, reachedLevel, frontierAttempts, 1);
    }
}

void PlayerController::ShowOrHideBannerForRound() {
    if (GlobalHelper::GetAdDisabled() == 0) {
        if (GlobalHelper::GetPlayTimes() <= TavikGlobalConfig::Current().bannerFreePlays ||
            GlobalHelper::interstitialCycle == -1)
            GlobalHelper::HideBanner();
        else
            GlobalHelper::ShowBanner();
    }
}

void PlayerController::OnScoreChanged(int score) {
    if (continueScore > 0 && score >= continueScore) continuesAllowed = 1;
    if (!Instance) return;
    ShowRemainingScore(score);
    if (targetScore > 0 && score >= targetScore) {
        roundWon = 1;
        // Further scores at or above the target start it again; the round end acts once per round.
        StartRoutine(EndRound());
    }
}

void PlayerController::ShowRemainingScore(int score) {
    int shown = targetScore <= 0 ? score : std::max(targetScore - score, 0);
    SetRemainingText(std::to_string(shown));
}

void PlayerController::RefreshRemainingLabel() {
    auto* scores = ScoreManager::Instance.Get();
    ShowRemainingScore(scores ? scores->GetScore() : 0);
}

void PlayerController::SetRemainingText(const std::string& text) {
    if (auto* glyphs = remainingFontLabel.Get()) {
        glyphs->SetText(text, false);
        return;
    }
    SetLabel(remainingLabel, text);
}

engine::Routine PlayerController::EndRound() { return RoundEndRoutine(*this, roundSerial); }

void PlayerController::Update() {
    ReclaimEmptyInstance(Instance, *this);
    Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    Qarv::RoundState* round = panels.Round();
    if (!round || engine::ActiveScene().Name() != kSceneName || round->gameState <= Qarv::RoundPhase::BeforeFirstRound)
        return;
    // The first tap (on the scene, not on a button) starts the play.
    if (engine::Input::GetMouseButtonDown(0) && !GlobalHelper::IsPointerOverUI() &&
        round->gameState > Qarv::RoundPhase::Playing) {
        auto& sounds = Qarv::RoundSounds::Current();
        if (round->gameState == Qarv::RoundPhase::WaitingForFirstTap)
            PlayStartMusic();
        else if (sounds.MusicAllowed())
            sounds.ResumeMusic();
        round->gameState = Qarv::RoundPhase::Playing;
    }
    // The theme changes after every full minute of play, counted from the round start.
    bool racing = versusMode <= 0 || Qarv::VersusRace::Current().RaceState() == Qarv::VersusRace::kRacing;
    if (round->gameState == Qarv::RoundPhase::Playing && racing) {
        themeTimer += engine::Time::DeltaTime();
        if (themeTimer > kThemeChangeSeconds) {
            themeTimer = 0;
            panels.TweenThemeColor(-1, 3.0f);
        }
    }
}

void PlayerController::PlayStartMusic() {
    auto& sounds = Qarv::RoundSounds::Current();
    if (!sounds.MusicAllowed()) return;
    if (sounds.MusicMode() == 1) {
        if (sounds.IsMusicPlaying()) return;
        sounds.StopMusic();
        sounds.PlayMusic(Qarv::RoundSounds::Music::Menu, true);
        return;
    }
    sounds.StopMusic();
    sounds.PlayMusic(Qarv::RoundSounds::Music::Level, true);
}

void PlayerController::ContinueRound() {
    Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    Qarv::RoundState* round = panels.Round();
    if (!round || round->gameState > Qarv::RoundPhase::BeforeFirstRound) return;
    continuesUsed += 1;
    roundSerial += 1;
    panels.HidePanels();
    panels.SetPanelState(Qarv::RoundPanels::kRoundLayerPanel);
    panels.SetPanelState(Qarv::RoundPanels::kHudPanel);
    round->startReady = 0;
    round->gameState = Qarv::RoundPhase::Playing;
    round->lastPanelKind = Qarv::RoundPanels::kNoKind;
    GlobalGameHelper::busyFrames = 5;
    hintGate = 0;
    engine::log::Info("round {} continues", roundSerial);
    continueEvent();
    if (GlobalHelper::GetAdDisabled() == 0) GlobalHelper::HideBanner();
    if (Qarv::RoundSounds::Current().MusicAllowed() && round->gameState == Qarv::RoundPhase::Playing)
        Qarv::RoundSounds::Current().ResumeMusic();
}

void PlayerController::OnResultButton(const std::string& command) {
    Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    Qarv::RoundState* round = panels.Round();
    if (!round) return;
    if (command == "Restart") {
        if (auto* mode = Qarv::GamePacker::currentMode.Get()) {
            mode->StopAllRoutines();
            if (helpShown || mode->helpActive) {
                mode->MarkHelpSeen();
                helpShown = false;
            }
        }
        round->gameState = Qarv::RoundPhase::Ended;
        round->startReady = 1;
        // Replays never go past the game-wide level cap.
        if (level > GlobalGameHelper::levelCap) level = GlobalGameHelper::levelCap;
        GlobalHelper::SaveLevelRecord(world, level, reachedLevel, frontierAttempts, 1);
        ClearRoundFile();
        StartRound();
        panels.TweenThemeColor(-1, 3.0f);
        return;
    }
    // "AR" and the other commands first close what covered the panels.
    panels.HidePanels();
    if (round->lastPanelKind < 0) {
        panels.SetPanelState(Qarv::RoundPanels::kRoundLayerPanel);
        panels.SetPanelState(Qarv::RoundPanels::kHudPanel);
    } else {
        panels.ApplyPanelLayout(round->lastPanelKind);
    }
    commandEvent(command);
}

void PlayerController::OnBlocksCollide(BlockManager* a, BlockManager* b, bool isTrigger,
                                       const engine::Collision* collision) {
    blockCollisionEvent(a, b, isTrigger, collision);
}

void PlayerController::OnBlockEvent(BlockManager* a, BlockManager* b, int code) { blockEvent(a, b, code); }

void PlayerController::ShowHelpStep(int step) {
    helpShown = true;
    if (step == -1)
        helpStep = SaturatingIncrement(helpStep);
    else
        helpStep = step;
}

engine::Routine PlayerController::WaitOneFrame() { co_await engine::NextFrame{}; }

void PlayerController::ClearRoundFile() {
    std::string error;
    if (!engine::WriteFileAtomic(roundFilePath, "", &error))
        engine::log::Warn("could not write round file {}: {}", roundFilePath, error);
}
