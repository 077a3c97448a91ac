#pragma once
// One named sound of the game: the clip it plays and how many plays of it are being held right now.
//
// Records are shared (std::shared_ptr) between the slot that names them and the plays in flight: a play holds its
// record until its hold ends, so it can always give its count back, even when it ends after the slot was
// reassigned or the manager was destroyed.
#include <memory>

#include "engine/media/AudioClip.h"

struct Sound {
    std::shared_ptr<engine::AudioClip> clip;
    // Plays of this record being held (0 at rest): raised when a play starts, lowered when its hold ends.
    int simultaneousPlayCount = 0;

    static std::shared_ptr<Sound> Make(std::shared_ptr<engine::AudioClip> clip = nullptr) {
        auto sound = std::make_shared<Sound>();
        sound->clip = std::move(clip);
        return sound;
    }
};
