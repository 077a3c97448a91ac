// BtnManager: the buttons of the intro, character choice, store and world and level choice scenes.
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/ui/Image.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/StickCatalog.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/LevelSceneController.h"
#include "game/screens/StickChoice.h"
#include "game/screens/StoreSceneCtroller.h"
#include "game/screens/StoreScreen.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"

using engine::Settings;

bool BtnManager::IntroSceneClick() {
    switch (AsName<IntroSceneButton>(buttonId)) {
        case IntroSceneButton::StorePage: OpenLink(GlobalGameHelper::GetStoreUrl(1), "store page"); break;
        case IntroSceneButton::SoundCredits: OpenLink(kSoundCreditsUrl, "sound credits"); break;
        case IntroSceneButton::FirstLink: OpenConfiguredLink(0); break;
        default: break;
    }
    return true;
}

bool BtnManager::StickSceneClick() {
    auto& screen = StickChoice::Current();
    if (buttonId >= AsInt(StickSceneButton::Buy)) {
        // Without the screen there is no shown stick to choose, nor coins and a list to buy it with.
        if (!StickChoice::Installed()) {
            engine::log::Warn("character choice not available: button {}", buttonId);
            return true;
        }
        // A press on a page that is still gliding picks no stick.
        if (screen.PagerSpeed() > 0.0f) return true;
        PlayClick();
        // The stick shown with its price and buttons, whatever a slow drag has moved under the finger since.
        int stick = screen.CurrentStickId();
        // A negative id is the random entry; any other id must be a stick the game has.
        if (stick >= 0 && !StickCatalog::Exists(stick)) {
            engine::log::Warn("stick {}: the game has no such stick; nothing chosen or sold", stick);
            return true;
        }
        if (buttonId >= AsInt(StickSceneButton::Select)) {
            Settings::SetInt(PlayerController::kStickIdKey, stick);
            Settings::Save();
            engine::log::Info("stick {} selected", stick);
            LoadSceneByName(kMainScene);
            return true;
        }
        return BuyStick(screen, stick);
    }
    if (buttonId == AsInt(StickSceneButton::VideoForCoins)) VideoForCoins();
    if (buttonId == AsInt(StickSceneButton::CloseVideoOffer)) screen.HideVideoButton();
    return true;
}

bool BtnManager::BuyStick(StickChoice& screen, int stick) {
    std::string owned = screen.UnlockedSticks();
    if (stick < 0 || StickCatalog::Contains(owned, stick)) {
        engine::log::Info("stick {}: not for sale (owned or the random entry); nothing charged", stick);
        return true;
    }
    int price = buttonArg >= 6 ? buttonArg : GlobalGameHelper::StickPrice(stick);
    // Too few coins: the video offer instead, and nothing changes.
    if (GlobalHelper::GetCoins() < price) {
        screen.ShowVideoButton(0);
        return true;
    }
    screen.ChangeCoins(-price);
    owned += std::to_string(stick) + ",";
    screen.SetUnlockedSticks(owned);
    Settings::SetString(PlayerController::kStickUnlockedKey, owned);
    Settings::Save();
    screen.ShowStickActionButton(1, true);
    Qarv::RoundServices::PushCloudProgress(0);
    engine::log::Info("stick {} bought for {} coins", stick, price);
    return true;
}

bool BtnManager::StoreSceneClick() {
    switch (AsName<StoreSceneButton>(buttonId)) {
        // A cloud button looks done only when its action really reached a signed-in games service.
        case StoreSceneButton::MergeCloud:
            ButtonServices::MergeCloudProgress();
            StoreScreen::Current().MarkButtonDone(gameObject(), StoreSceneCtroller::CloudReachable());
            break;
        case StoreSceneButton::PushCloud:
            for (int kind : {0, 1, 2}) Qarv::RoundServices::PushCloudProgress(kind);
            StoreScreen::Current().MarkButtonDone(gameObject(), StoreSceneCtroller::CloudReachable());
            break;
        case StoreSceneButton::Link: OpenConfiguredLink(buttonArg == 0 ? 1 : 2); break;
        default: break;
    }
    return true;
}

bool BtnManager::LevelSceneClick() {
    auto& screen = LevelChoice::Current();
    switch (AsName<LevelSceneButton>(buttonId)) {
        case LevelSceneButton::Locked:
            // A locked level answers with the reward sound, now and on every later press.
            soundMode = -1;
            PlayReward();
            return false;
        case LevelSceneButton::BackToWorlds: screen.SlideToPanel(LevelChoice::kWorldListPanel); break;
        case LevelSceneButton::VideoForCoins: VideoForCoins(); break;
        case LevelSceneButton::OpenWorld:
            Settings::SetInt(PlayerController::kWorldKey, buttonArg);
            Settings::Save();
            LevelSceneController::selectedWorld = buttonArg;
            screen.SlideToPanel(LevelChoice::kLevelListPanel);
            break;
        case LevelSceneButton::PlayWorld:
            Settings::SetInt(PlayerController::kWorldKey, buttonArg);
            Settings::Save();
            LoadSceneByName(kMainScene);
            break;
        case LevelSceneButton::PlayLevel:
            if (buttonArg == 0 || screen.LevelPagerMoving()) {
                soundMode = 0;
                return false;
            }
            LevelSceneController::selectedLevel = buttonArg;
            GlobalHelper::SaveLevelRecord(LevelSceneController::selectedWorld, buttonArg,
                                          LevelSceneController::maxLevelReached, LevelSceneController::levelRecordCount,
                                          1);
            LoadSceneByName(kMainScene);
            break;
        default: break;
    }
    return true;
}

void BtnManager::VideoForCoins() {
    if (auto* b = button.Get()) b->SetEnabled(false);
    if (engine::SceneObject* child = gameObject().FindChild("Image"))
        if (auto* image = child->GetComponent<engine::ui::Image>()) image->color = {1.0f, 1.0f, 1.0f, 0.25f};
    ButtonServices::ShowRewardedVideo(0);
}
