/*
 * Imitates playback without sound by keeping a clip position per voice. No timer runs: queries and
 * parameter changes first call Settle, which advances the voice to the current clock and drops it
 * once it has ended.
 */
#include "engine/media/NullAudioBackend.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are summed in double; a play of exactly the clip's length must count as ended.
constexpr double kEndEpsilon = 1e-6;

}  // namespace

AudioBackend::Voice NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
    // Ids count up from 1, so 0 can stand for no voice.
    if (!clip) return 0;
    Voice v = next_++;
    voices_[v] = Entry{clip->Length(), params, false, 0.0, Time::UnscaledNow()};
    return v;
}

bool NullAudioBackend::Settle(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    Entry& e = it->second;
    double now = Time::UnscaledNow();
    if (!e.paused) {
        // Pitch scales progress by magnitude: 0.5 s at pitch 2 or -2 adds 1 s of clip.
        float rate = std::isfinite(e.params.pitch) ? std::abs(e.params.pitch) : 1.0f;
        e.position += (now - e.since) * rate;
    }
    // Moved on even while paused, so the paused time is not added after resuming.
    e.since = now;
    if (e.params.loop) {
        if (e.length > 0.0f) e.position = std::fmod(e.position, static_cast<double>(e.length));
        return true;
    }
    if (e.position + kEndEpsilon >= e.length) {
        voices_.erase(it);
        return false;
    }
    return true;
}

void NullAudioBackend::Stop(Voice voice) { voices_.erase(voice); }

void NullAudioBackend::SetPaused(Voice voice, bool paused) {
    // Settle may erase the entry, and indexing the map afterwards would insert an empty one.
    if (!Settle(voice)) return;
    voices_[voice].paused = paused;
}

void NullAudioBackend::SetParams(Voice voice, const VoiceParams& params) {
    // Settle first, so a pitch change applies from now on and not to the time already played.
    if (!Settle(voice)) return;
    voices_[voice].params = params;
}

AudioBackend::VoiceState NullAudioBackend::State(Voice voice) {
    if (!Settle(voice)) return VoiceState::Stopped;
    return voices_[voice].paused ? VoiceState::Paused : VoiceState::Playing;
}

float NullAudioBackend::Position(Voice voice) {
    if (!Settle(voice)) return 0.0f;
    return static_cast<float>(voices_[voice].position);
}

int NullAudioBackend::LiveVoiceCount() {
    int n = 0;
    // The ids are copied first because Settle can erase the entry an iterator stands on.
    std::vector<Voice> ids;
    for (const auto& [v, e] : voices_) ids.push_back(v);
    for (Voice v : ids) n += Settle(v) ? 1 : 0;
    return n;
}

}  // namespace engine
