#pragma once
// The silent backend of headless runs and tests: a voice plays for the clip's length divided by its pitch,
// measured on the engine's unscaled clock (as a sound card would play regardless of the game's time scale).
// Pausing holds its position; looping voices never end.
#include <map>

#include "engine/media/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    Voice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetParams(Voice voice, const VoiceParams& params) override;
    VoiceState State(Voice voice) override;
    float Position(Voice voice) override;
    void StopAll() override { voices_.clear(); }

    // Voices not yet ended (tests).
    int LiveVoiceCount();

private:
    struct Entry {
        float length = 0.0f;
        VoiceParams params;
        bool paused = false;
        double position = 0.0;  // seconds into the clip at `since`
        double since = 0.0;     // unscaled clock when position was last settled
    };
    // Brings the position up to now; false when the voice has ended (and is then forgotten).
    bool Settle(Voice voice);

    std::map<Voice, Entry> voices_;
    Voice next_ = 1;
};

}  // namespace engine
