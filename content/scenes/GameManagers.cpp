#include "content/scenes/GameManagers.h"

#include "content/SceneBuilder.h"
#include "content/templates/GameSounds.h"
#include "game/play/SoundManagerRoundSounds.h"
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

}  // namespace

void AddGameManagers() {
    Root("GlobalHelper").Add<GlobalHelper>();
    auto& helper = Root("GlobalGameHelper").Add<GlobalGameHelper>();
    helper.themeColors.assign(std::begin(kThemeColors), std::end(kThemeColors));
    Root("TavikGlobalConfig").Add<TavikGlobalConfig>();
    Root("TavikGlobalManager").Add<TavikGlobalManager>();
    Root("ScoreManager").Add<ScoreManager>();
    AddSoundManager(Root("SoundManager").Object());
    Qarv::SoundManagerRoundSounds::Install();
}

}  // namespace content
