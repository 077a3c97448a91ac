#pragma once
// The game's sounds: eight synthesised effects and two music loops, registered with engine::Resources under the
// paths below, and the set-up of the sound manager's slots with them.
#include <array>

#include "engine/core/SceneObject.h"
#include "game/state/SoundManager.h"

namespace content {

inline constexpr const char* kClickSoundPath = "Sounds/Click";
inline constexpr const char* kTapSoundPath = "Sounds/Tap";
inline constexpr const char* kCollectSoundPath = "Sounds/Collect";
inline constexpr const char* kRecordSoundPath = "Sounds/Record";
inline constexpr const char* kHitSoundPath = "Sounds/Hit";
inline constexpr const char* kRewardSoundPath = "Sounds/Reward";
inline constexpr const char* kFailSoundPath = "Sounds/Fail";
inline constexpr const char* kWinSoundPath = "Sounds/Win";
inline constexpr const char* kMenuMusicPath = "Music/Menu";
inline constexpr const char* kLevelMusicPath = "Music/Level";

inline constexpr std::array<const char*, 8> kEffectPaths = {kClickSoundPath,  kTapSoundPath, kCollectSoundPath,
                                                            kRecordSoundPath, kHitSoundPath, kRewardSoundPath,
                                                            kFailSoundPath,   kWinSoundPath};
inline constexpr std::array<const char*, 2> kMusicPaths = {kMenuMusicPath, kLevelMusicPath};

// The music mode the game's scenes use: the level music in rounds, the menu music elsewhere.
inline constexpr int kGameMusicMode = 2;

// Registers every clip (again: a second call replaces the clips with identical ones). The clips are deferred:
// each is mixed, or read back from the sound cache, when its samples are first asked for.
void RegisterSounds();

// Gives every slot of `manager` a fresh record with its clip, registering the clips first when they are not yet,
// and sets the music mode.
void ConfigureSoundManager(SoundManager& manager);

// The sound manager of a scene on `object`: the effects source, the music source and the configured manager, in
// the order the manager expects them. A copy on a later scene destroys itself when it wakes.
SoundManager& AddSoundManager(engine::SceneObject& object);

}  // namespace content
