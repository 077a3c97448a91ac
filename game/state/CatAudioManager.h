#pragma once
// Plays a random clip of its own list on the audio source of its object, at a random pitch from one play to the
// next. The game does not call it itself; a scene may.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

class CatAudioManager : public engine::Component {
public:
    // Set in the scene.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The audio source of this object, looked up at the start.
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;

    // With at least one clip and a source: a uniformly chosen clip once at full volume, then a new pitch of 0.8 to
    // 1.5 for the source (so the pitch applies from the next play on).
    void PlayRandomClip();
};
