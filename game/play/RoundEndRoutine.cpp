#include "game/play/RoundEndRoutine.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/store/Settings.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/WorldUnlockCredits.h"

namespace {

constexpr const char* kTotalLevelKey = "TotalLevel";
// Per world, the highest level reached that "TotalLevel" has counted: this prefix and the world number.
constexpr const char* kCountedReachPrefix = "TotalLevelCounted:";

bool PerWorldHighScore() {
    auto* scores = ScoreManager::Instance.Get();
    return scores && scores->perWorldHighScore;
}

// Counts a first win once. The count is saved before the record that makes the win no longer a first one, so a
// process killed between the two finds the level unwon at its next start; the level the count reached is saved
// with it, in the same transaction, and a win that reaches no further in its world is not counted again.
// Returns the total.
int CountFirstWin(int world, int reached) {
    int total = engine::Settings::GetInt(kTotalLevelKey, 0);
    std::string countedKey = kCountedReachPrefix + std::to_string(world);
    if (engine::Settings::GetInt(countedKey, 0) >= reached) return total;
    if (total < INT_MAX) total += 1;
    engine::Settings::SetInt(kTotalLevelKey, total);
    engine::Settings::SetInt(countedKey, reached);
    engine::Settings::Save();
    return total;
}

// A first win of the level opens the next one; the record always moves on to the next level, or back to level 1
// after the world's last level.
void RecordWin(PlayerController& pc) {
    int world = PlayerController::world;
    int won = PlayerController::level;
    int next = won == INT_MAX ? won : won + 1;
    if (PlayerController::reachedLevel < next) {
        PlayerController::reachedLevel = next;
        int total = CountFirstWin(world, next);
        if (!PerWorldHighScore()) Qarv::RoundServices::ReportScore(2, total);
    }
    int maxLevel = pc.currentWorld ? pc.currentWorld->GetMaxLevel() : GlobalGameHelper::levelCap;
    if (next > maxLevel) next = 1;
    int attempts = next == PlayerController::reachedLevel ? 0 : PlayerController::frontierAttempts;
    // The count in memory follows the record, so a later save of the pointer writes what was recorded.
    PlayerController::frontierAttempts = attempts;
    GlobalHelper::SaveLevelRecord(world, next, PlayerController::reachedLevel, attempts, 1);
    Qarv::RoundServices::PushCloudProgress(2);
    if (PerWorldHighScore())
        Qarv::RoundServices::ReportScore(world, won);
    else
        Qarv::RoundServices::ReportScore(1, won);
}

}  // namespace

engine::Routine RoundEndRoutine(PlayerController& controller, int serial) {
    engine::Ref<PlayerController> pc(&controller);
    Qarv::RoundPanels& panels = Qarv::RoundPanels::Current();
    Qarv::RoundState* round = panels.Round();
    // The round already ended: this start has nothing to do.
    if (!round || round->gameState <= Qarv::RoundPhase::BeforeFirstRound) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        co_return;
    }
    auto& sounds = Qarv::RoundSounds::Current();
    auto& race = Qarv::VersusRace::Current();

    // Help: a help still on screen is closed and counted as seen.
    Qarv::GamePacker* mode = Qarv::GamePacker::currentMode.Get();
    if (mode && (pc->helpShown || mode->helpActive)) {
        mode->MarkHelpSeen();
        pc->helpShown = false;
    }
    if (pc->helpShown) {
        pc->helpShown = false;
        panels.HidePanels(Qarv::RoundPanels::kModeHelpPanel);
    }
    pc->ClearRoundFile();
    if (auto* hidden = pc->roundEndHidden.Get()) hidden->SetActive(false);
    if (GlobalHelper::GetAdDisabled() == 0 &&
        GlobalHelper::GetPlayTimes() > TavikGlobalConfig::Current().bannerAfterRoundPlays)
        GlobalHelper::ShowBanner();
    round->startReady = 0;
    round->gameState = Qarv::RoundPhase::Ended;
    // Any panel shown from here on (the home menu, a new round) means this end's panels are no longer wanted.
    const int panelKindAtEnd = round->lastPanelKind;
    auto stillCurrent = [&] {
        Qarv::RoundState* now = Qarv::RoundPanels::Current().Round();
        return pc && pc->roundSerial == serial && now && now->lastPanelKind == panelKindAtEnd;
    };

    bool versus = pc->versusMode > 0;
    bool won = pc->roundWon == 1 || (versus && race.RaceWon());
    if (won) {
        WorldUnlockCredits::Add(kWinCredits);
        pc->NotifyRoundResult(1, pc->stick.Get());
        sounds.PlayEffect(Qarv::RoundSounds::Effect::Win, true, true, 1.0f);
    } else {
        WorldUnlockCredits::Add(kLossCredits);
        sounds.PlayEffect(Qarv::RoundSounds::Effect::Fail, true, true, 1.0f);
        pc->NotifyRoundResult(0, pc->stick.Get());
    }
    engine::log::Info("round {} {}: world {} level {}", serial, won ? "won" : "lost", PlayerController::world,
                      PlayerController::level);
    // Progress only for a won level round; a race won alone records none.
    if (pc->roundWon == 1) RecordWin(*pc);

    bool offerContinue = pc->roundWon != 1 && GlobalHelper::GetPlayTimes() >= kContinueOfferPlays &&
                         pc->continuesUsed < pc->continuesAllowed &&
                         (GlobalHelper::IsRewardedVideoReady() || pc->CanContinueRound()) && !versus;
    if (offerContinue) {
        if (sounds.SoundOn() && sounds.MusicMode() == 2) sounds.PauseMusic();
        co_await engine::Seconds{kContinueOfferDelay};
        if (!stillCurrent()) co_return;
        Qarv::RoundPanels::Current().ShowPanel(Qarv::RoundPanels::kContinueOfferKind);
        co_await engine::NextFrame{};
        co_return;
    }
    if (sounds.SoundOn() && sounds.MusicMode() == 2) sounds.StopMusic();
    if (versus) race.ShowMatchResult();
    co_await engine::Seconds{kResultPanelDelay};
    if (!stillCurrent()) co_return;
    Qarv::RoundPanels& shown = Qarv::RoundPanels::Current();
    shown.ShowPanel(Qarv::RoundPanels::kResultKind);
    if (pc->versusMode > 0) shown.SetPanelState(Qarv::RoundPanels::kRaceLayerPanel);
    co_await engine::NextFrame{};
}
