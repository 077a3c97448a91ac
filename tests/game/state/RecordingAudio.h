#pragma once
// The silent audio backend, timed as usual, that also records every voice started: the clip's name and the
// volume, pitch, loop and mute it started with.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/NullAudioBackend.h"

class RecordingAudio final : public engine::NullAudioBackend {
public:
    struct Start {
        std::string clip;
        VoiceParams params;
    };

    Voice Play(const std::shared_ptr<const engine::AudioClip>& clip, const VoiceParams& params) override {
        if (clip) starts.push_back({clip->Name(), params});
        return NullAudioBackend::Play(clip, params);
    }

    // The starts of one clip, in order.
    std::vector<Start> StartsOf(const std::string& clip) const {
        std::vector<Start> out;
        for (const auto& s : starts)
            if (s.clip == clip) out.push_back(s);
        return out;
    }

    std::vector<Start> starts;
};

// Installs a fresh recording backend for the life of the object; the silent default comes back afterwards.
class ScopedRecordingAudio {
public:
    ScopedRecordingAudio() {
        auto backend = std::make_unique<RecordingAudio>();
        audio_ = backend.get();
        engine::Audio::SetBackend(std::move(backend));
    }
    ~ScopedRecordingAudio() { engine::Audio::SetBackend(nullptr); }
    ScopedRecordingAudio(const ScopedRecordingAudio&) = delete;
    ScopedRecordingAudio& operator=(const ScopedRecordingAudio&) = delete;

    RecordingAudio& operator*() const { return *audio_; }
    RecordingAudio* operator->() const { return audio_; }

private:
    RecordingAudio* audio_;
};
