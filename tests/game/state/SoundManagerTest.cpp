/*
 * Runs a SoundManager frame by frame over a recording audio device and checks which clips started,
 * how loudly, and what the manager's state, its two sources and the stored "Sound" value then
 * hold. Effects go through PlaySound, which counts held plays on the Sound record; music goes
 * through the music source. The manager found through Instance and the handlers of SoundSwitched
 * are class-wide, so a test that builds several managers in a loop resets the engine and the
 * statics before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingAudio.h"
#include "StateFixture.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "game/state/SoundManager.h"

using engine::Settings;

namespace {

class Sounds : public StateTest {
protected:
    // A started manager on an object with its two sources, every used slot holding a one-second clip named after
    // the slot, as a scene would set it up.
    SoundManager& MakeManager(int musicMode = 2) {
        // The clips and the music mode are assigned before this frame runs, so whatever the
        // manager does in its first frame already sees them.
        auto& manager = AddManager(musicMode);
        Frames(1);
        return manager;
    }
    // Adds the manager without running a frame, so a scene's loading callback can use it too;
    // being static, it can be called from a lambda that captures nothing.
    static SoundManager& AddManager(int musicMode) {
        auto& object = engine::CreateObject("SoundManager");
        // The sources go on before the manager so that they are there when it looks for them. With
        // playOnAwake off they start nothing themselves, which leaves the recorded starts to the
        // manager.
        for (int i = 0; i < 2; ++i) object.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& manager = object.AddComponent<SoundManager>();
        Fill(manager);
        manager.musicMode = musicMode;
        return manager;
    }
    static void Fill(SoundManager& m) {
        // Each call makes a record of its own, so the slots' play counts stay separate.
        auto clip = [](const char* name, float seconds = 1.0f) {
            return Sound::Make(std::make_shared<engine::AudioClip>(name, seconds));
        };
        m.clickSound = clip("click");
        m.tapSound = clip("tap");
        m.winSound = clip("win");
        m.failSound = clip("fail");
        m.menuMusic = clip("menu", 4.0f);
        m.levelMusic = clip("level", 4.0f);
    }
    // No frame passes between the plays, so all of them are held at once. With volume sharing on
    // and a base volume of 1, the n-th play that is let through sounds at 1/n.
    static void Play(SoundManager& m, const std::shared_ptr<Sound>& s, int times = 1, bool ignoreLimit = false) {
        for (int i = 0; i < times; ++i) m.PlaySound(s, ignoreLimit, true, 1.0f);
    }
    // The volumes come in the order of the starts, and the list is empty if the clip did not
    // start, so one comparison checks both the number of plays and their loudness.
    std::vector<float> VolumesOf(const std::string& clip) const {
        std::vector<float> out;
        for (const auto& s : audio->StartsOf(clip)) out.push_back(s.params.volume);
        return out;
    }
    std::string MusicClip(SoundManager& m) const {
        auto* source = m.musicSource.Get();
        return source && source->clip ? source->clip->Name() : "<none>";
    }

    // As a member of the fixture it is built before SetUp and destroyed after TearDown, so the
    // recording covers the whole test.
    ScopedRecordingAudio audio;
};

// Twelve plays are let through at 1, 1/2, 1/3 and so on down to 1/12. The thirteenth neither
// sounds nor raises the count.
TEST_F(Sounds, TheThirteenthHeldPlayOfARecordIsDroppedAndVolumesShare) {
    auto& m = MakeManager();
    Play(m, m.clickSound, 13);
    std::vector<float> expected;
    // The vectors are compared exactly, so the expected values come from a float division and not
    // from rounded literals.
    for (int i = 1; i <= 12; ++i) expected.push_back(1.0f / static_cast<float>(i));
    EXPECT_EQ(VolumesOf("click"), expected);
    EXPECT_EQ(m.clickSound->simultaneousPlayCount, 12);

    Play(m, m.tapSound);
    EXPECT_EQ(VolumesOf("tap"), std::vector<float>{1.0f}) << "the count is per record";
}

// The two flags work independently: ignoreLimit gets the play past the cap and still counts it as
// the thirteenth, while shareVolume decides whether it sounds at 1/13 or at the full 1.
TEST_F(Sounds, APlayPastTheCapSoundsOnlyWhenItIgnoresTheLimit) {
    struct Case {
        bool ignoreLimit, shareVolume;
        std::vector<float> volumes;  // of the play after twelve held ones
        int held;
    };
    for (const auto& c :
         {Case{false, true, {}, 12}, Case{true, true, {1.0f / 13}, 13}, Case{true, false, {1.0f}, 13}}) {
        // SetUp runs once for the whole test, not once per case. Without these resets Instance
        // could still hold the previous case's manager, and a new manager destroys itself when
        // another one holds that place.
        engine::Engine::Reset();
        SoundManager::ResetStatics();
        auto& m = MakeManager();
        Play(m, m.winSound, 12);
        // Forgets the twelve starts, so the volumes checked below belong to the last play alone.
        audio->starts.clear();
        m.PlaySound(m.winSound, c.ignoreLimit, c.shareVolume, 1.0f);
        EXPECT_EQ(VolumesOf("win"), c.volumes) << c.ignoreLimit << c.shareVolume;
        EXPECT_EQ(m.winSound->simultaneousPlayCount, c.held) << c.ignoreLimit << c.shareVolume;
    }
}

TEST_F(Sounds, APlayIsHeldForSevenTenthsOfItsClip) {
    auto& m = MakeManager();
    Play(m, m.clickSound);
    // The clip lasts 1 s, so its hold ends at 0.7 s. The two checks, at 0.65 s and 0.8 s, lie a
    // frame or more to either side of that.
    Frames(13, 0.05f);  // 0.65 s
    EXPECT_EQ(m.clickSound->simultaneousPlayCount, 1);
    Frames(3, 0.05f);  // 0.8 s
    EXPECT_EQ(m.clickSound->simultaneousPlayCount, 0);
    // With the hold over, this play counts as the first again and sounds at 1, not at 1/2.
    Play(m, m.clickSound);
    EXPECT_EQ(VolumesOf("click"), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(m.clickSound->simultaneousPlayCount, 1);
}

// The count lives on the Sound record, which can outlast the manager's routines and even the
// manager. A count that was not given back would leave the record at its cap of twelve for good.
TEST_F(Sounds, AHoldEndedEarlyGivesItsCountBack) {
    struct Case {
        const char* how;
        void (*stop)(SoundManager&);
        bool managerSurvives;
    };
    const Case cases[] = {
        {"routines stopped", [](SoundManager& m) { m.StopAllRoutines(); }, true},
        {"object deactivated", [](SoundManager& m) { m.gameObject().SetActive(false); }, true},
        {"object destroyed", [](SoundManager& m) { engine::Destroy(&m.gameObject()); }, false},
    };
    for (const auto& c : cases) {
        engine::Engine::Reset();
        SoundManager::ResetStatics();
        auto& m = MakeManager();
        // This copy keeps the record alive when the manager that owns the slot is destroyed.
        std::shared_ptr<Sound> click = m.clickSound;
        Play(m, click, 12);
        c.stop(m);
        Frames(1);
        EXPECT_EQ(click->simultaneousPlayCount, 0) << c.how;
        // After a destroy, m refers to an object that is gone; from there on just the record may
        // be read.
        if (!c.managerSurvives) continue;
        m.gameObject().SetActive(true);
        Play(m, click, 12);
        EXPECT_EQ(click->simultaneousPlayCount, 12) << c.how << ": the record plays again, capped as before";
    }
}

TEST_F(Sounds, AllOffPlaysNothingAndMusicOffStillPlaysEffects) {
    auto& m = MakeManager();
    // The state is set directly and not through SetSoundOff, so the sources are not muted here.
    // The state alone must stop the plays, including the one that ignores the limit, and a stopped
    // play must not be counted.
    m.soundState = SoundManager::kSoundOff;
    Play(m, m.clickSound);
    Play(m, m.winSound, 1, true);
    EXPECT_TRUE(audio->starts.empty());
    EXPECT_EQ(m.clickSound->simultaneousPlayCount, 0);

    m.soundState = SoundManager::kMusicOff;
    Play(m, m.clickSound);
    EXPECT_EQ(VolumesOf("click"), std::vector<float>{1.0f});
}

// The values -1, 0 and 1 are accepted. Any other number, and a text even if it reads "1", gives
// state 0 and a log entry naming the key. Only state 1 mutes the sources; -1 leaves them open for
// effects.
TEST_F(Sounds, TheStoredSwitchIsReadWhenTheManagerWakes) {
    struct Case {
        const char* stored;  // nullptr: nothing stored; "text": a text value
        int storedInt;
        int state;
        bool refused;
    };
    for (const auto& c :
         {Case{nullptr, 0, 0, false}, Case{"int", 0, 0, false}, Case{"int", -1, -1, false}, Case{"int", 1, 1, false},
          Case{"int", 5, 0, true}, Case{"int", -2, 0, true}, Case{"text", 0, 0, true}}) {
        engine::Engine::Reset();
        SoundManager::ResetStatics();
        // The stored settings are not part of the engine, so the previous case's value has to be
        // deleted separately, and the new one written before the manager wakes.
        Settings::DeleteAll();
        if (c.stored && std::string(c.stored) == "int") Settings::SetInt("Sound", c.storedInt);
        if (c.stored && std::string(c.stored) == "text") Settings::SetString("Sound", "1");
        engine::log::ScopedLogCapture log;
        auto& m = MakeManager();
        std::string label = std::string(c.stored ? c.stored : "none") + " " + std::to_string(c.storedInt);
        EXPECT_EQ(m.soundState, c.state) << label;
        EXPECT_EQ(log.Contains("\"Sound\""), c.refused) << label;
        EXPECT_EQ(m.effectsSource->mute, c.state == 1) << label;
        EXPECT_EQ(m.musicSource->mute, c.state == 1) << label;
    }
}

TEST_F(Sounds, SetSoundOffStoresWithoutSavingAndAnnouncesOnlyAllOff) {
    // Puts a saved 0 on the disk, against which the last check can tell a value that was only set
    // from one that was saved.
    Settings::SetInt("Sound", 0);
    Settings::Save();
    auto& m = MakeManager();
    auto& listener = engine::CreateObject("Listener").AddComponent<engine::Component>();
    std::vector<bool> calls;
    SoundManager::SoundSwitched.Add(listener, [&](bool off) { calls.push_back(off); });

    // Switching just the music off mutes no source and calls no handler.
    m.SetSoundOff(-1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(m.effectsSource->mute);
    m.SetSoundOff(1);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(m.effectsSource->mute);
    EXPECT_TRUE(m.musicSource->mute);
    EXPECT_EQ(m.soundState, 0) << "the caller sets the state";
    EXPECT_EQ(Settings::GetInt("Sound"), 1);
    m.SetSoundOff(0);
    EXPECT_FALSE(m.musicSource->mute);
    EXPECT_EQ(calls, std::vector<bool>{true});
    m.SetSoundOff(1);
    // StoredInt reopens the settings from the file and so drops what was only in memory. The 1
    // seen above is lost by this, which is why the check comes last.
    EXPECT_EQ(StoredInt("Sound"), 0) << "the switch waits for the next save of the settings";
}

TEST_F(Sounds, SwitchHandlersCanBeRemovedAndDieWithTheirOwner) {
    auto& m = MakeManager();
    auto& kept = engine::CreateObject("Kept").AddComponent<engine::Component>();
    auto& gone = engine::CreateObject("Gone").AddComponent<engine::Component>();
    int keptCalls = 0, goneCalls = 0, removedCalls = 0;
    SoundManager::SoundSwitched.Add(kept, [&](bool) { ++keptCalls; });
    SoundManager::SoundSwitched.Add(gone, [&](bool) { ++goneCalls; });
    // Add returns a number for this one handler, so removing it leaves the other handler of the
    // same owner in place.
    int removed = SoundManager::SoundSwitched.Add(kept, [&](bool) { ++removedCalls; });
    SoundManager::SoundSwitched.Remove(removed);
    engine::Destroy(&gone.gameObject());
    Frames(1);
    m.SetSoundOff(1);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(removedCalls, 0);
    engine::Destroy(&kept.gameObject());
    Frames(1);
    EXPECT_FALSE(SoundManager::SoundSwitched.HasHandlers());
}

// With music mode 1 or 2 the switch goes from 0 to -1, 1 and back to 0; with mode 0 it skips -1
// and alternates between 1 and 0. The click belongs to the new state: it sounds on entering -1 or
// 0 and is silent on entering 1.
TEST_F(Sounds, TheSwitchCycles) {
    struct Step {
        int state;
        bool musicPlaying;
        bool muted;
        bool clicked;
    };
    struct Case {
        int musicMode;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {2, {{-1, false, false, true}, {1, false, true, false}, {0, true, false, true}, {-1, false, false, true}}},
        {1, {{-1, false, false, true}, {1, false, true, false}, {0, true, false, true}}},
        {0, {{1, false, true, false}, {0, false, false, true}, {1, false, true, false}}},
    };
    for (const auto& c : cases) {
        engine::Engine::Reset();
        SoundManager::ResetStatics();
        Settings::DeleteAll();
        auto& m = MakeManager(c.musicMode);
        // The music runs before the first switch, so the step back to state 0 can show that the
        // manager brings the same clip back by itself.
        if (c.musicMode > 0) m.PlayMusic(m.menuMusic, true);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            audio->starts.clear();
            Frames(60);  // every earlier click has ended its hold
            std::string label = "mode " + std::to_string(c.musicMode) + " step " + std::to_string(i);
            EXPECT_EQ(m.SwitchSound(), s.state) << label;
            EXPECT_EQ(m.soundState, s.state) << label;
            // The fallback 99 is no valid state, so a value that was not stored cannot pass for 0.
            EXPECT_EQ(Settings::GetInt("Sound", 99), s.state) << label;
            EXPECT_EQ(m.IsMusicPlaying(), s.musicPlaying) << label;
            if (s.musicPlaying) {
                EXPECT_EQ(MusicClip(m), "menu") << label;
            }
            EXPECT_EQ(m.effectsSource->mute, s.muted) << label;
            EXPECT_EQ(m.musicSource->mute, s.muted) << label;
            EXPECT_EQ(audio->StartsOf("click").size(), s.clicked ? 1u : 0u) << label;
        }
    }
}

TEST_F(Sounds, MusicReplacesPausesResumesStopsAndLoops) {
    auto& m = MakeManager();
    m.PlayMusic(m.menuMusic, true);
    EXPECT_TRUE(m.IsMusicPlaying());
    EXPECT_TRUE(m.musicSource->loop);
    // Moves the menu music half a second on, so a time of 0 after the change shows that the level
    // music did not take over its position.
    Frames(30);
    m.PlayMusic(m.levelMusic, true);
    EXPECT_EQ(MusicClip(m), "level");
    EXPECT_NEAR(m.musicSource->Time(), 0.0f, 1e-6f) << "from the start";
    EXPECT_EQ(audio->LiveVoiceCount(), 1) << "the menu music was replaced";
    Frames(600);  // 10 s: past the clip's end
    EXPECT_TRUE(m.IsMusicPlaying());
    m.PauseMusic();
    EXPECT_FALSE(m.IsMusicPlaying());
    m.ResumeMusic();
    EXPECT_TRUE(m.IsMusicPlaying());
    // A disabled source counts as not playing, even though its music was resumed just before.
    m.musicSource->SetEnabled(false);
    EXPECT_FALSE(m.IsMusicPlaying());
    m.musicSource->SetEnabled(true);
    m.PlayMusic(m.levelMusic, false);
    m.StopMusic();
    EXPECT_FALSE(m.IsMusicPlaying());
    m.PlayMusic(m.levelMusic, false);
    // The clip lasts 4 s, so after 5 s it has ended. The looping run above went on past 10 s.
    Frames(300);  // 5 s
    EXPECT_FALSE(m.IsMusicPlaying()) << "a clip that does not loop ends";
}

TEST_F(Sounds, AfterAnAdvertAllOffStaysSilentThoughTheSourcesAreUnmuted) {
    Settings::SetInt("Sound", 1);
    auto& m = MakeManager();
    EXPECT_TRUE(m.effectsSource->mute);
    // Unmuting opens both sources whatever the sound state is. Afterwards it is the state, still
    // 1, that keeps the click from starting.
    m.SetMuted(true);
    m.SetMuted(false);
    EXPECT_FALSE(m.effectsSource->mute);
    EXPECT_FALSE(m.musicSource->mute);
    Play(m, m.clickSound);
    EXPECT_TRUE(audio->starts.empty());
}

TEST_F(Sounds, ALaterManagerDestroysItselfAndTheFirstKeepsItsMusic) {
    // Both scenes hold a manager of their own, so loading the second brings a rival to the one
    // that lived on from the first.
    for (const char* scene : {"SoundSceneA", "SoundSceneB"})
        E().RegisterScene(scene, [](engine::Scene&) { AddManager(2); });
    ASSERT_TRUE(E().LoadSceneNow("SoundSceneA"));
    Frames(1);
    SoundManager* first = SoundManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    first->PlayMusic(first->menuMusic, true);
    ASSERT_TRUE(E().LoadSceneNow("SoundSceneB"));
    Frames(2);
    EXPECT_EQ(SoundManager::Instance.Get(), first);
    EXPECT_EQ(E().FindComponents<SoundManager>().size(), 1u);
    EXPECT_TRUE(first->IsMusicPlaying());
    EXPECT_EQ(audio->StartsOf("menu").size(), 1u) << "the music was not restarted";
}

TEST_F(Sounds, AnEmptyInstanceIsTakenOverAgain) {
    auto& m = MakeManager();
    // Empties the handle while the manager itself lives on; within one frame the manager must put
    // itself back.
    SoundManager::Instance.Reset();
    Frames(1);
    EXPECT_EQ(SoundManager::Instance.Get(), &m);
}

TEST_F(Sounds, MissingPiecesPlayNothingAndBreakNothing) {
    auto& m = MakeManager();
    m.PlaySound(nullptr, false, true, 1.0f);
    // A record without a clip, played past the limit so that the cap cannot be the reason for the
    // silence.
    m.PlaySound(Sound::Make(), true, true, 1.0f);
    m.PlayMusic(nullptr, true);
    EXPECT_TRUE(audio->starts.empty());
    EXPECT_FALSE(m.IsMusicPlaying());

    engine::log::ScopedLogCapture log;
    auto& bare = engine::CreateObject("Bare");
    // Instance must be empty before the second manager is added, or that one would destroy itself
    // as the later of the two.
    SoundManager::Instance.Reset();
    auto& lone = bare.AddComponent<SoundManager>();
    Fill(lone);
    Frames(1);
    EXPECT_TRUE(log.Contains("audio sources"));
    // This manager has clips but no sources, so each of these calls has to cope without one.
    Play(lone, lone.clickSound);
    lone.PlayMusic(lone.menuMusic, true);
    lone.PauseMusic();
    lone.ResumeMusic();
    lone.StopMusic();
    lone.SetSoundOff(1);
    EXPECT_TRUE(audio->starts.empty());
    EXPECT_FALSE(lone.IsMusicPlaying());
}

}  // namespace
