#include "content/scenes/GameManagers.h"

#include "content/SceneBuilder.h"
#include "content/templates/GameSounds.h"
#include "game/play/SoundManagerRoundSounds.h"
#include "game/screens/AdRewardTable.h"
#include "game/screens/BackKey.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/TavikGlobalManager.h"

namespace content {
namespace {

// The in-level theme: the background and the lane take one of these, a new one after every result and every
// minute of play.
const glm::vec4 kThemeColors[] = {
    Rgb(0x3D5A80), Rgb(0x5B8E7D), Rgb(0x8E6C8A), Rgb(0xB5685A), Rgb(0x4F6D7A), Rgb(0x7A8450), Rgb(0x6A5D9E),
};

// The game's store page (entry 1 on the Android side, entry 0 elsewhere) and the links its buttons open by
// index: 0 the intro's link, 1 and 2 the store screen's two links.
const char* const kStoreUrls[] = {"https://tavik.example/store", "https://tavik.example/store/android"};
const char* const kLinkUrls[] = {"https://tavik.example", "https://tavik.example/more-games",
                                 "https://tavik.example/community"};

// The game's name where it is written in the player's own script (the share text carries it); the Latin-script
// languages use the default name.
constexpr const char* kDefaultGameName = "Tavik";
const TavikLanguageStrings kGameNames[] = {
    {Velmar::GameLanguage::ZH, "塔维克"},   {Velmar::GameLanguage::ZH_TW, "塔維克"},
    {Velmar::GameLanguage::JP, "タヴィク"}, {Velmar::GameLanguage::KO, "타비크"},
    {Velmar::GameLanguage::RU, "Тавик"},    {Velmar::GameLanguage::GR, "Ταβίκ"},
};

}  // namespace

void AddGameManagers() {
    // The reward table goes with the helper's object: a later scene's copy of both is removed before it starts.
    auto helperRoot = Root("GlobalHelper");
    helperRoot.Add<GlobalHelper>();
    helperRoot.Add<AdRewardTable>();
    auto& helper = Root("GlobalGameHelper").Add<GlobalGameHelper>();
    helper.themeColors.assign(std::begin(kThemeColors), std::end(kThemeColors));
    auto& config = Root("TavikGlobalConfig").Add<TavikGlobalConfig>();
    config.storeUrls.assign(std::begin(kStoreUrls), std::end(kStoreUrls));
    config.linkUrls.assign(std::begin(kLinkUrls), std::end(kLinkUrls));
    config.defaultGameName = kDefaultGameName;
    config.gameNames.assign(std::begin(kGameNames), std::end(kGameNames));
    Root("TavikGlobalManager").Add<TavikGlobalManager>();
    Root("ScoreManager").Add<ScoreManager>();
    Root("BackKey").Add<BackKey>();
    AddSoundManager(Root("SoundManager").Object());
    Qarv::SoundManagerRoundSounds::Install();
}

}  // namespace content
