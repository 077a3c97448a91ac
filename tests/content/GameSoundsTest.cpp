/*
 * Tests the game's sounds from registration to playback. Two tests register the clips and examine
 * their samples, going through one combined list of effect and music paths: first level, length
 * and clean edges, then repeatability. The last test adds the sound manager to an object, matches
 * its slots to the same paths and plays an effect and a music loop through it. Class-wide state is
 * reset before and after a test, because the manager is reached through a static instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/templates/GameSounds.h"
#include "engine/media/Resources.h"
#include "game/net/ClassWideState.h"
#include "game/state/SoundManager.h"
#include "support/EngineFixture.h"

namespace {

// Effects come first, then music. The order is the same on every call, which lets the
// repeatability test pair clips by index.
std::vector<std::string> AllPaths() {
    std::vector<std::string> paths(content::kEffectPaths.begin(), content::kEffectPaths.end());
    paths.insert(paths.end(), content::kMusicPaths.begin(), content::kMusicPaths.end());
    return paths;
}

// Uses absolute values, so a deep negative swing counts as much as a positive one. An empty clip
// gives 0.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

class GameSounds : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset after the engine is torn down, so whatever the teardown leaves in static state is
        // cleared as well.
        ResetClassWideState();
    }
};

TEST_F(GameSounds, EveryClipIsRegisteredAudibleAndWithinRange) {
    content::RegisterSounds();
    for (const auto& path : AllPaths()) {
        ASSERT_TRUE(engine::Resources::HasAudioClip(path)) << path;
        auto clip = engine::Resources::LoadAudioClip(path);
        const auto& s = clip->Samples();
        ASSERT_FALSE(s.empty()) << path;
        // Needed beside the peak checks: std::max(peak, NaN) keeps the old peak, so Peak would
        // pass over a NaN sample unnoticed.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); })) << path;
        EXPECT_GT(Peak(s), 0.3f) << path;
        EXPECT_LE(Peak(s), 0.75f) << path << ": headroom for overlapping plays";
        EXPECT_EQ(clip->Channels(), 1) << path;
    }
    for (const char* path : content::kMusicPaths) {
        auto clip = engine::Resources::LoadAudioClip(path);
        EXPECT_GT(clip->Length(), 3.0f) << path;
        EXPECT_LT(clip->Length(), 8.0f) << path;
    }
    for (const char* path : content::kEffectPaths) {
        auto clip = engine::Resources::LoadAudioClip(path);
        EXPECT_GT(clip->Length(), 0.02f) << path;
        EXPECT_LT(clip->Length(), 1.5f) << path;
        // An effect that starts or stops on a non-zero sample clicks.
        EXPECT_LT(std::abs(clip->Samples().front()), 1e-3f) << path;
        EXPECT_LT(std::abs(clip->Samples().back()), 1e-3f) << path;
    }
}

TEST_F(GameSounds, SynthesisGivesTheSameSamplesEveryTime) {
    content::RegisterSounds();
    std::vector<std::shared_ptr<engine::AudioClip>> first;
    for (const auto& path : AllPaths()) first.push_back(engine::Resources::LoadAudioClip(path));
    // The second registration replaces the clips. The old ones stay alive in first, so a new clip
    // cannot reuse an old address and the pointer comparison below is meaningful.
    content::RegisterSounds();
    std::set<std::vector<float>> distinct;
    for (std::size_t i = 0; i < first.size(); ++i) {
        auto again = engine::Resources::LoadAudioClip(AllPaths()[i]);
        EXPECT_NE(again, first[i]) << "registered anew";
        EXPECT_EQ(again->Samples(), first[i]->Samples()) << AllPaths()[i];
        distinct.insert(again->Samples());
    }
    // The set is keyed by whole sample vectors, so two slots with identical sound would make it
    // smaller than the list.
    EXPECT_EQ(distinct.size(), first.size()) << "every slot sounds different";
}

TEST_F(GameSounds, TheSceneManagerHasEverySlotFilledAndPlaysThem) {
    auto& m = content::AddSoundManager(engine::CreateObject("SoundManager"));
    Frames(1);
    ASSERT_EQ(SoundManager::Instance.Get(), &m);
    const std::pair<std::shared_ptr<Sound>, const char*> slots[] = {
        {m.clickSound, content::kClickSoundPath},     {m.tapSound, content::kTapSoundPath},
        {m.collectSound, content::kCollectSoundPath}, {m.recordSound, content::kRecordSoundPath},
        {m.hitSound, content::kHitSoundPath},         {m.rewardSound, content::kRewardSoundPath},
        {m.failSound, content::kFailSoundPath},       {m.winSound, content::kWinSoundPath},
        {m.menuMusic, content::kMenuMusicPath},       {m.levelMusic, content::kLevelMusicPath},
    };
    std::set<Sound*> records;
    for (const auto& [sound, path] : slots) {
        ASSERT_TRUE(sound && sound->clip) << path;
        EXPECT_EQ(sound->clip->Name(), path);
        records.insert(sound.get());
    }
    EXPECT_EQ(records.size(), 10u) << "one record per slot, each with its own count";
    EXPECT_EQ(m.musicMode, content::kGameMusicMode);
    EXPECT_TRUE(m.MusicAllowed());

    m.PlaySound(m.collectSound, false, true, 1.0f);
    EXPECT_EQ(m.collectSound->simultaneousPlayCount, 1);
    m.PlayMusic(m.levelMusic, true);
    // 600 frames at 60 per second outlast the 8 s limit on music clips, so music still playing has
    // looped. The effect, under 1.5 s long, has ended and given its play count back.
    Frames(600);  // 10 s, past the end of the loop
    EXPECT_TRUE(m.IsMusicPlaying());
    EXPECT_EQ(m.collectSound->simultaneousPlayCount, 0);
}

}  // namespace
