/*
 * Pays out the reward of a finished video and connects the buttons to the call that shows one.
 * Start installs this object as the reward handler and sets the button hook, OnDestroy takes both
 * back, and Pay picks the reward from the scene, kind and result.
 */
#include "game/screens/AdRewardTable.h"

#include "engine/core/Log.h"
#include "game/play/PlayerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/GiftPanel.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/MainController.h"
#include "game/screens/StickChoice.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/TavikGlobalConfig.h"

void AdRewardTable::Start() {
    // Only the started copy installs itself: a later scene's copy goes with its object before it starts.
    AdRewards::Set(this);
    ButtonServices::showRewardedVideo = [](int kind) { GlobalHelper::ShowRewardedVideo(kind); };
    installed_ = true;
}

void AdRewardTable::OnDestroy() {
    // A copy that never started must not clear the hook another copy has set. The handler is
    // likewise cleared only while it is still this object.
    if (!installed_) return;
    if (&AdRewards::Current() == this) AdRewards::Set(nullptr);
    ButtonServices::showRewardedVideo = nullptr;
}

void AdRewardTable::Pay(const std::string& scene, int kind, int result) {
    const int coins = GlobalGameHelper::GetVideoRewardCoins();
    if (scene == BtnManager::kMainScene) {
        MainController* panels = MainController::Instance.Get();
        PlayerController* round = PlayerController::Instance.Get();
        if (kind == 0 && result == 1) {
            if (round) round->ContinueRound();
        } else if (kind == 0) {
            // Reached for any result other than 1.
            if (panels) panels->ShowPanel(MainController::kResultKind);
        } else if (kind == 1 && result == 1) {
            if (panels) panels->AddCoins(coins);
        } else if (kind == 2 && result == 1) {
            if (round) round->AddHints(TavikGlobalConfig::Current().videoRewardHints);
        } else if (kind == 3 && result == 1) {
            if (GiftPanel* gifts = GiftPanel::Current()) gifts->AddCoinsAndRefresh(coins);
        }
        return;
    }
    // The main scene is handled before this test because its kind 0 also acts on an incomplete
    // video; from here on only result 1 pays.
    if (result != 1) return;
    if (scene == BtnManager::kStickScene) {
        StickChoice::Current().HideVideoButton();
        StickChoice::Current().ChangeCoins(coins);
    } else if (scene == BtnManager::kLevelScene) {
        LevelChoice::Current().HideVideoButton();
        LevelChoice::Current().ChangeCoins(coins);
    }
}
