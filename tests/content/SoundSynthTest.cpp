/*
 * Checks that a looping clip wraps the sound running past its end round to its start, and that
 * note numbers give the right frequencies. The loop is compared with a longer clip in which the
 * same notes are laid out twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/templates/SoundSynth.h"

using namespace content::synth;

namespace {

// Scales the loudest sample to 1, so a difference in overall gain between two clips does not
// count. The input needs at least one nonzero sample, as the peak is the divisor.
std::vector<float> Normalised(std::vector<float> s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    for (float& v : s) v /= peak;
    return s;
}

// A loop sounds like one period in the middle of the same notes repeated: what runs past its end comes back at
// its start, with the phase it had.
TEST(SoundSynth, ALoopIsOnePeriodOfItsNotesRepeated) {
    constexpr float period = 0.4f;
    // The tone lasts from 0.3 to 0.5 s and the noise from 0.35 to 0.45 s, so both cross the loop's
    // end at 0.4 s.
    const Tone across{.start = 0.3f,
                      .length = 0.2f,
                      .frequency = 330,
                      .volume = 0.5f,
                      .wave = Wave::Triangle,
                      .decay = 0.1f,
                      .release = 0.02f};
    const Noise burst{.start = 0.35f, .length = 0.1f, .volume = 0.2f, .cutoff = 4000, .seed = 9};

    ClipBuilder loop(period, true);
    loop.Add(across).Add(burst);
    auto looped = loop.Build("loop", 0.5f);

    ClipBuilder line(3 * period, false);
    // The first copy spills into the middle period and the second starts within it, which together
    // is what one turn of the loop should hold.
    for (float shift : {0.0f, period}) {
        Tone t = across;
        t.start += shift;
        Noise n = burst;
        n.start += shift;
        line.Add(t).Add(n);
    }
    auto straight = line.Build("line", 0.5f);

    const auto& all = straight->Samples();
    // 0.4 s in 8820 frames means 22050 frames a second; the middle period is therefore samples
    // 8820 to 17639.
    ASSERT_EQ(looped->SampleFrames(), 8820);
    std::vector<float> middle(all.begin() + 8820, all.begin() + 2 * 8820);
    auto a = Normalised(looped->Samples());
    auto b = Normalised(middle);
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1e-5f) << "sample " << i;
}

TEST(SoundSynth, NotesFollowTheEqualTemperedScale) {
    struct Case {
        int note;
        float hz;
    };
    // Twelve notes double the frequency: 81 is 880 Hz, 57 is 220 Hz, and 60, nine below 69, is 440
    // * 2^(-9/12), about 261.626 Hz.
    for (auto c : {Case{69, 440.0f}, {81, 880.0f}, {57, 220.0f}, {60, 261.626f}})
        EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
}

}  // namespace
