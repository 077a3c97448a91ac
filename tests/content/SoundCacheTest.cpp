/*
 * Checks that a clip kept on disk is reused only while it fits its recipe, and is otherwise made
 * again with the same samples. The fixture points the static cache folder into a temporary
 * directory, and its counter `made` tells a making from a read. The last tests go through the
 * registered game clips and through the hash that ClipBuilder gives a recipe.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/templates/GameSounds.h"
#include "content/templates/SoundCache.h"
#include "content/templates/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/media/Resources.h"
#include "support/TempDir.h"

using content::SoundCache;

namespace {

class SoundCacheTest : public ::testing::Test {
public:
    void SetUp() override { SoundCache::SetFolder(dir.Path() / "sounds"); }
    // The folder is static state, so without this reset it would carry over into the next test.
    void TearDown() override { SoundCache::SetFolder({}); }

    // The samples of "Sounds/Test", counting how often they had to be made.
    std::vector<float> Ask(std::uint32_t recipe, std::size_t count = 64) {
        return SoundCache::Samples("Sounds/Test", recipe, count, [&] {
            ++made;
            std::vector<float> s(count);
            // A pattern of seven values from about -0.3 to 0.3: sample 10 has 10 % 7 = 3 and so is
            // about 0.
            for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<float>(i % 7) * 0.1f - 0.3f;
            return s;
        });
    }
    void Overwrite(std::size_t at, char byte) {
        // Opening for both reading and writing keeps the other bytes, where writing alone would
        // empty the file. It also needs the file to exist, so an Ask has to come first.
        std::fstream f(SoundCache::FileFor("Sounds/Test"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f.put(byte);
    }

    TempDir dir;
    int made = 0;
};

TEST_F(SoundCacheTest, AClipIsMadeOnceAndReadBackAfterwards) {
    auto first = Ask(7);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(SoundCache::FileFor("Sounds/Test").filename(), "Sounds_Test.tksc");
    EXPECT_TRUE(std::filesystem::is_regular_file(SoundCache::FileFor("Sounds/Test")));
    EXPECT_EQ(Ask(7), first);
    EXPECT_EQ(made, 1) << "read back, not made again";
}

TEST_F(SoundCacheTest, AKeptFileThatDoesNotFitItsRecipeIsRefusedAndMadeAnew) {
    struct Case {
        const char* what;
        std::function<void(SoundCacheTest&)> spoil;
        const char* logged;
    };
    // Offset 20 + 4 * 10 = 60 falls among the samples and offset 0 in the header. The cut to 40
    // bytes leaves less than the 256 that 64 floats take by themselves.
    const Case cases[] = {
        {"another recipe", [](SoundCacheTest& t) { t.Ask(8); }, "another recipe"},
        {"a flipped sample", [](SoundCacheTest& t) { t.Overwrite(20 + 4 * 10, 0x55); }, "damaged"},
        {"a flipped header", [](SoundCacheTest& t) { t.Overwrite(0, 'X'); }, "not a kept clip"},
        {"cut short", [](SoundCacheTest&) { std::filesystem::resize_file(SoundCache::FileFor("Sounds/Test"), 40); },
         "another size"},
        {"a folder in its place",
         [](SoundCacheTest&) {
             auto file = SoundCache::FileFor("Sounds/Test");
             std::filesystem::remove(file);
             std::filesystem::create_directories(file);
         },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        // Clears what the previous case left, so the next Ask(7) makes and keeps a sound file for
        // this case to spoil.
        std::filesystem::remove_all(SoundCache::FileFor("Sounds/Test"), ec);
        auto good = Ask(7);
        c.spoil(*this);
        // The good clip, and in the first case the one of recipe 8, have already been counted;
        // from here only the last Ask counts.
        made = 0;
        // Capturing starts after the spoiling, so the expected message has to come from the Ask
        // that meets the spoiled file.
        engine::log::ScopedLogCapture log;
        EXPECT_EQ(Ask(7), good) << c.what;
        EXPECT_EQ(made, 1) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    }
}

TEST_F(SoundCacheTest, WithoutAFolderNothingIsWritten) {
    // An empty path turns keeping off, so two requests with one recipe call the maker twice.
    SoundCache::SetFolder({});
    Ask(7);
    Ask(7);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(SoundCache::FileFor("Sounds/Test").empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sounds"));
}

TEST_F(SoundCacheTest, GameClipsAreMadeOnFirstUseOnlyAndReadBackTheSame) {
    content::RegisterSounds();
    for (const char* path : content::kEffectPaths)
        EXPECT_FALSE(engine::Resources::LoadAudioClip(path)->SamplesMade()) << path << ": registering makes nothing";
    auto tap = engine::Resources::LoadAudioClip(content::kTapSoundPath);
    // Asking for the samples is what makes the clip and writes its file; loading it did neither.
    std::vector<float> made = tap->Samples();
    ASSERT_TRUE(std::filesystem::is_regular_file(SoundCache::FileFor(content::kTapSoundPath)));
    EXPECT_FALSE(std::filesystem::exists(SoundCache::FileFor(content::kHitSoundPath))) << "never asked for";

    content::RegisterSounds();
    auto again = engine::Resources::LoadAudioClip(content::kTapSoundPath);
    // A new clip object holds none of the samples `tap` made, so the comparison below cannot
    // succeed just by looking at the same object.
    ASSERT_NE(again, tap);
    EXPECT_EQ(again->Samples(), made) << "the kept file gives the samples the synthesiser made";
    SoundCache::SetFolder({});
    // With no folder set, the third clip has to be synthesised afresh and must still match.
    content::RegisterSounds();
    EXPECT_EQ(engine::Resources::LoadAudioClip(content::kTapSoundPath)->Samples(), made);
}

TEST(SoundRecipe, EveryPartOfTheRecipeChangesItsHash) {
    using namespace content::synth;
    const Tone tone{.length = 0.1f, .frequency = 440};
    const Noise noise{.length = 0.05f, .seed = 3};
    auto hash = [](float seconds, bool looping, const Tone& t, const Noise& n, float peak, const char* name) {
        ClipBuilder b(seconds, looping);
        b.Add(t).Add(n);
        return b.RecipeHash(name, peak);
    };
    const std::uint32_t base = hash(0.2f, false, tone, noise, 0.5f, "a");
    // Equal recipes must hash alike first, or the differences below would prove nothing. Each of
    // those changes one input only, so a failure names the part that the hash leaves out.
    EXPECT_EQ(hash(0.2f, false, tone, noise, 0.5f, "a"), base);
    Tone higher = tone;
    higher.frequency = 441;
    Tone square = tone;
    square.wave = Wave::Square;
    Noise reseeded = noise;
    reseeded.seed = 4;
    EXPECT_NE(hash(0.3f, false, tone, noise, 0.5f, "a"), base);
    EXPECT_NE(hash(0.2f, true, tone, noise, 0.5f, "a"), base);
    EXPECT_NE(hash(0.2f, false, higher, noise, 0.5f, "a"), base);
    EXPECT_NE(hash(0.2f, false, square, noise, 0.5f, "a"), base);
    EXPECT_NE(hash(0.2f, false, tone, reseeded, 0.5f, "a"), base);
    EXPECT_NE(hash(0.2f, false, tone, noise, 0.6f, "a"), base);
    EXPECT_NE(hash(0.2f, false, tone, noise, 0.5f, "b"), base);
}

}  // namespace
