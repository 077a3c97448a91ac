/*
 * Puts process-wide state back to its starting point, so that what one run of the game left in
 * statics does not reach the next. The work is one flat function grouped by folder. Classes that
 * hold their own statics get a reset call, while slots holding an installed object are handed a
 * null pointer.
 */
#include "game/net/ClassWideState.h"

#include "game/net/NetMessageWindow.h"
#include "game/net/NetOverrides.h"
#include "game/net/NetRaceHooks.h"
#include "game/net/PlayerP2PNet.h"
#include "game/net/TavikP2PNet.h"

#include "game/play/BgStarManager.h"
#include "game/play/GamePacker.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/BackKey.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/GiftPanel.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/LevelSceneController.h"
#include "game/screens/LoadSceneManager.h"
#include "game/screens/MainController.h"
#include "game/screens/RatePopAd.h"
#include "game/screens/StickChoice.h"
#include "game/screens/StickSceneController.h"
#include "game/screens/StoreSceneCtroller.h"
#include "game/screens/StoreScreen.h"
#include "game/screens/VersusSession.h"
#include "game/screens/VipController.h"
#include "game/state/AdRewards.h"
#include "game/state/CurrentGameLanguage.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/ScreenShot.h"
#include "game/state/SoundManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/TavikGlobalManager.h"
#include "game/uikit/I18N.h"

// A class that gains static state needs a line here, because nothing registers itself and an
// omitted class simply keeps its old values. The calls run straight through with no condition
// between them.
void ResetClassWideState() {
    // game/state
    GlobalHelper::ResetStatics();
    GlobalGameHelper::ResetStatics();
    GlobalMarketHelper::ResetStatics();
    PlayServicesSocial::ResetStatics();
    DefaultSocial::ResetStatics();
    TavikGlobalConfig::ResetStatics();
    TavikGlobalManager::ResetStatics();
    ScoreManager::ResetStatics();
    ScreenShot::ResetStatics();
    SoundManager::ResetStatics();
    Velmar::SetGameLanguageSource(nullptr);
    AdRewards::Set(nullptr);
    // game/uikit
    Velmar::I18N::ResetClassState();
    // game/play
    PlayerController::ResetStatics();
    Qarv::GamePacker::ResetStatics();
    Qarv::GameSmashCoinCnf::ResetStatics();
    BgStarManager::ResetStatics();
    Qarv::RoundServices::Reset();
    Qarv::RoundSounds::Set(nullptr);
    Qarv::VersusRace::Set(nullptr);
    Qarv::RoundPanels::Set(nullptr);
    // game/screens
    MainController::ResetStatics();
    QarvVip::VipController::ResetStatics();
    Qarv::RatePopAd::ResetStatics();
    BtnManager::ResetStatics();
    BackKey::ResetStatics();
    ButtonServices::Reset();
    LevelSceneController::ResetStatics();
    LoadSceneManager::ResetStatics();
    VersusSession::Set(nullptr);
    StickChoice::Set(nullptr);
    LevelChoice::Set(nullptr);
    StickSceneController::ResetStatics();
    StoreSceneCtroller::ResetStatics();
    StoreScreen::Set(nullptr);
    GiftPanel::Set(nullptr);
    // game/net
    net::TavikP2PNet::ResetStatics();
    net::PlayerP2PNet::ResetStatics();
    // Null does not leave the session without a window or hooks: Current() in both classes then
    // falls back to a built-in object. The objects installed before are only forgotten here, not
    // deleted.
    net::NetMessageWindow::Set(nullptr);
    net::NetRaceHooks::Set(nullptr);
    // An empty value clears both optionals, so a room service or port taken from an earlier
    // command line no longer wins over the scene's values.
    net::SetNetOverrides({});
}
