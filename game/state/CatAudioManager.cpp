/*
 * Plays random clips through the AudioSource that Start finds on the same object. With no clips or
 * no source, the pitch stays unchanged too.
 */
#include "game/state/CatAudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void CatAudioManager::Start() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void CatAudioManager::PlayRandomClip() {
    auto* source = audioSource.Get();
    if (clips.empty() || !source) return;
    int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<std::size_t>(index)], 1.0f);
    source->pitch = engine::Random::Range(0.8f, 1.5f);
}
