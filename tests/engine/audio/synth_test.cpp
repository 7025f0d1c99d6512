/*
 * Checks the synthesised sounds and the AudioClip that carries them. A table with one or more
 * examples of each generator feeds the shared checks on length, peak level and clean loop seams or
 * silent ends. Further tests cover repeatable seeds, unusable parameters, and how a clip repairs
 * its samples or puts off making them. Samples of several channels are interleaved, so code here
 * that walks one channel steps by the channel count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/audio/synth.h"

using namespace ks;
namespace synth = ks::synth;

namespace {

// One generator call with what its clip must measure. The call is stored as a function, so each
// test makes the clip itself, inside its own trace.
struct Made {
    const char* what;
    std::function<ClipPtr()> make;
    float seconds;   // expected length
    float tolerance; // how far the length may move to fit whole cycles
    float amplitude;
    bool loops;
};

// Engine loops get a wider length tolerance because they are fitted to whole cycles: at 47.3 Hz a
// cycle lasts about 0.021 s. The music's 2.4 s is one bar of four beats at 100 beats per minute,
// 0.6 s each.
std::vector<Made> everyKind() {
    return {
        {"engine", [] { return synth::engineLoop("engine", {.firingHz = 47.3f, .seconds = 0.8f}); }, 0.8f,
         0.02f, 0.8f, true},
        {"engine no noise", [] { return synth::engineLoop("engine", {.firingHz = 91.0f, .noise = 0.0f}); },
         1.0f, 0.02f, 0.8f, true},
        {"beep", [] { return synth::beep("beep", {.hz = 660.0f, .seconds = 0.2f}); }, 0.2f, 0.001f, 0.5f,
         false},
        {"crash", [] { return synth::noiseBurst("crash", {.seconds = 1.2f}); }, 1.2f, 0.001f, 0.9f, false},
        {"blow-off", [] { return synth::whistle("blowoff", {}); }, 0.6f, 0.001f, 0.6f, false},
        {"turbo", [] { return synth::whistle("turbo", {.startHz = 3100.0f, .seconds = 0.5f, .loop = true}); },
         0.5f, 0.001f, 0.6f, true},
        {"music", [] { return synth::musicLoop("music", {.bpm = 100.0f, .bars = 1}); }, 2.4f, 0.001f, 0.5f,
         true},
    };
}

// Largest step between neighbouring samples of one channel inside the clip.
float largestStep(const AudioClip& c, int channel) {
    const auto& s = c.samples();
    float most = 0.0f;
    // Starts at the channel's second frame, so there is a sample before it to compare with. In
    // stereo, channel 1 begins at index 3 and is compared with index 1.
    for (size_t i = channel + c.channels(); i < s.size(); i += c.channels())
        most = std::max(most, std::fabs(s[i] - s[i - c.channels()]));
    return most;
}

TEST(Synth, EveryKindHasItsLengthAndStaysInBounds) {
    for (const Made& m : everyKind()) {
        SCOPED_TRACE(m.what);
        ClipPtr clip = m.make();
        ASSERT_FALSE(clip->empty());
        EXPECT_EQ(clip->sampleRate(), synth::kSynthRate);
        EXPECT_NEAR(clip->length(), m.seconds, m.tolerance);
        float peak = 0.0f;
        for (float s : clip->samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        // Together these two bounds put the peak between 99% and 100% of the amplitude, so a clip
        // that is too quiet fails as well as one that is too loud.
        EXPECT_LE(peak, m.amplitude + 1e-5f);
        EXPECT_GE(peak, m.amplitude * 0.99f) << "normalised to its amplitude";
    }
}

TEST(Synth, LoopsJoinWithoutAClickAndOneShotsStartAndEndSilent) {
    for (const Made& m : everyKind()) {
        SCOPED_TRACE(m.what);
        ClipPtr clip = m.make();
        const auto& s = clip->samples();
        int ch = clip->channels();
        for (int c = 0; c < ch; ++c) {
            // The channel's sample in the last frame: with 8 stereo samples, channel 0 ends at
            // index 6 and channel 1 at index 7.
            float first = s[static_cast<size_t>(c)], last = s[s.size() - static_cast<size_t>(ch - c)];
            if (m.loops)
                EXPECT_LE(std::fabs(first - last), largestStep(*clip, c))
                    << "the seam jumps more than any step inside";
            else
                EXPECT_LT(std::fabs(first) + std::fabs(last), 0.01f);
        }
    }
}

TEST(Synth, MusicIsStereoAndSeedsPickDifferentTunes) {
    ClipPtr one = synth::musicLoop("a", {.bars = 1, .seed = 1});
    ClipPtr again = synth::musicLoop("a", {.bars = 1, .seed = 1});
    ClipPtr two = synth::musicLoop("b", {.bars = 1, .seed = 2});
    EXPECT_EQ(one->channels(), 2);
    // Compares whole sample vectors exactly, so the generator may depend on nothing but its
    // parameters.
    EXPECT_EQ(one->samples(), again->samples()) << "same parameters, same samples";
    EXPECT_NE(one->samples(), two->samples());
}

TEST(Synth, BadParametersStillGiveAPlayableClip) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Mixes NaN, negative, zero and huge values across the generators. Each must still give a clip
    // that is not empty, lasts at most 60 s even when 1e9 s is asked for, and holds finite samples
    // within -1..1.
    const ClipPtr clips[] = {
        synth::engineLoop("e", {.firingHz = nan, .harmonics = -4, .noise = 9.0f, .seconds = -1.0f}),
        synth::beep("b", {.hz = -50.0f, .seconds = nan, .amplitude = 3.0f}),
        synth::noiseBurst("n", {.seconds = 0.0f, .decay = nan, .tone = -1.0f}),
        synth::whistle("w", {.startHz = 0.0f, .endHz = nan, .seconds = 1e9f}),
        synth::musicLoop("m", {.bpm = 0.0f, .bars = 0, .rootHz = nan}),
    };
    for (const ClipPtr& c : clips) {
        SCOPED_TRACE(c->name());
        EXPECT_FALSE(c->empty());
        EXPECT_LE(c->length(), 60.0f);
        for (float s : c->samples())
            ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
    }
}

TEST(AudioClip, RepairsWhatItCannotPlay) {
    struct Case {
        const char* what;
        int rate, channels;
        std::vector<float> samples;
        int frames;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An unsupported channel count or rate leaves a clip with no frames. Three samples in stereo
    // keep one whole frame and drop the odd sample, while bad sample values are repaired in place,
    // so all three frames stay.
    const Case cases[] = {
        {"three channels", 44100, 3, {0.1f, 0.2f, 0.3f}, 0},
        {"rate too low", 100, 1, {0.1f}, 0},
        {"ragged stereo", 44100, 2, {0.1f, 0.2f, 0.3f}, 1},
        {"bad samples", 44100, 1, {nan, 4.0f, -0.5f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipPtr clip = AudioClip::make(c.what, c.rate, c.channels, c.samples);
        EXPECT_EQ(clip->frames(), c.frames);
        for (float s : clip->samples())
            EXPECT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
    }
    // 8000 samples in two channels are 4000 frames, or 0.5 s at 8 kHz; counting samples instead of
    // frames would give 1 s.
    EXPECT_FLOAT_EQ(AudioClip::make("half", 8000, 2, std::vector<float>(8000, 0.0f))->length(), 0.5f);
}

TEST(AudioClip, ASynthesisedClipKnowsItsLengthAndMakesItsSamplesOnceWhenRead) {
    int made = 0;
    // The length is declared as 4000 frames, so length() and empty() can answer without running
    // the generator. The generator returns 8000 values, one per channel and frame.
    auto clip = AudioClip::synthesised("tone", 8000, 2, 4000, [&] {
        ++made;
        return std::vector<float>(8000, 0.25f);
    });
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(clip->empty());
    EXPECT_EQ(made, 0) << "nothing is made before a device reads it";
    // The first read runs the generator; the second must reuse its result, which the counter
    // confirms.
    EXPECT_EQ(clip->samples().size(), 8000u);
    EXPECT_EQ(clip->samples()[0], 0.25f);
    EXPECT_EQ(made, 1) << "made once, then kept";
}

TEST(AudioClip, ASynthesisThatMissesItsLengthOrRangeIsRepairedWhenRead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four frames are declared but two values come back: the NaN becomes 0 and two zeros fill the
    // rest.
    auto shortOne = AudioClip::synthesised("short", 8000, 1, 4, [nan] {
        return std::vector<float>{0.5f, nan};
    });
    EXPECT_EQ(shortOne->samples(), (std::vector<float>{0.5f, 0.0f, 0.0f, 0.0f})) << "padded with silence";
    auto longOne = AudioClip::synthesised("long", 8000, 1, 1, [] { return std::vector<float>{-3.0f, 0.5f}; });
    EXPECT_EQ(longOne->samples(), (std::vector<float>{-1.0f})) << "cut to its length and clamped";
    // Five channels cannot be played, so the clip is empty from the start and stays so when read,
    // even though the generator's 50 values would fit the declared 10 frames.
    auto unusable = AudioClip::synthesised("mono?", 8000, 5, 10, [] { return std::vector<float>(50); });
    EXPECT_TRUE(unusable->empty());
    EXPECT_TRUE(unusable->samples().empty());
}

} // namespace
