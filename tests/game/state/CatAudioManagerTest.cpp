/*
 * Random clip playback is checked against a recording audio backend, which logs the clip, pitch
 * and volume of every start. A helper builds a cat with or without a source, and the tests read
 * the log after calling the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "RecordingAudio.h"
#include "engine/media/AudioSource.h"
#include "game/state/CatAudioManager.h"
#include "support/EngineFixture.h"

namespace {

class RandomClips : public EngineTest {
protected:
    CatAudioManager& MakePlayer(bool withSource, int clipCount) {
        auto& object = engine::CreateObject("Cat");
        if (withSource) object.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& player = object.AddComponent<CatAudioManager>();
        for (int i = 0; i < clipCount; ++i)
            player.clips.push_back(std::make_shared<engine::AudioClip>("meow" + std::to_string(i), 0.5f));
        Frames(1);
        return player;
    }
    ScopedRecordingAudio audio;
};

TEST_F(RandomClips, EveryClipComesUpAndEachPlayTakesThePitchDrawnBeforeIt) {
    // Two hundred draws from three clips make a missed clip vanishingly unlikely if the draw is
    // even.
    auto& player = MakePlayer(true, 3);
    std::set<std::string> heard;
    float pitch = player.audioSource->pitch;
    for (int i = 0; i < 200; ++i) {
        player.PlayRandomClip();
        const auto& start = audio->starts.back();
        heard.insert(start.clip);
        EXPECT_FLOAT_EQ(start.params.pitch, pitch) << "play " << i;
        EXPECT_FLOAT_EQ(start.params.volume, 1.0f);
        // The pitch is drawn after a start, for the next one, so the value read here is what the
        // following pass must find in the log.
        pitch = player.audioSource->pitch;
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.5f);
    }
    EXPECT_EQ(audio->starts.size(), 200u);
    EXPECT_EQ(heard, (std::set<std::string>{"meow0", "meow1", "meow2"}));
}

TEST_F(RandomClips, NothingPlaysWithoutClipsOrASource) {
    MakePlayer(true, 0).PlayRandomClip();
    MakePlayer(false, 2).PlayRandomClip();
    EXPECT_TRUE(audio->starts.empty());
}

}  // namespace
