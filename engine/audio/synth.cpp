/*
 * Builds clips from formulas: a public function brings its parameters into range, fixes the frame
 * count and gives lazyClip a lambda that computes the samples later. Looping tones close their
 * seam by fitting whole cycles into the clip (loopLength, loopAngle) and looping noise by
 * loopNoise, while one-shot clips and single music notes fade at both ends through edges.
 * normalize runs last, so levels inside a generator matter only relative to each other. Random
 * parts come from a Noise made inside the lambda from the seed, which keeps the result repeatable.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace ks::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(kSynthRate);

// A parameter inside its range: NaN takes the default, anything else outside is clamped.
float sane(const std::string& clip, const char* what, float v, float lo, float hi, float fallback) {
    // NaN needs its own test, since both range comparisons below are false for it and it would
    // pass as valid. Infinity is caught by the range test and becomes the nearer limit.
    if (std::isnan(v)) {
        log::warn("synth '{}': {} is not a number; {} is used", clip, what, fallback);
        return fallback;
    }
    if (v < lo || v > hi) {
        float fixed = std::clamp(v, lo, hi);
        log::warn("synth '{}': {} {} is outside {}..{}; {} is used", clip, what, v, lo, hi, fixed);
        return fixed;
    }
    return v;
}

int saneInt(const std::string& clip, const char* what, int v, int lo, int hi) {
    if (v < lo || v > hi) {
        log::warn("synth '{}': {} {} is outside {}..{}; it is clamped", clip, what, v, lo, hi);
        return std::clamp(v, lo, hi);
    }
    return v;
}

// White noise in [-1, 1], the same for the same seed on every machine.
class Noise {
public:
    // A state of zero would stay zero through the shifts and xors and give a constant output, so
    // seed 0 is replaced by another start value.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly: 0 gives -1, and the largest value, 16777215,
        // divided by 8388607.5 gives 2 and so ends at 1.
        return static_cast<float>(state_ >> 8) / 8388607.5f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Low-passed noise whose end runs on into its start: the filter runs over the buffer twice and
// keeps the second pass, so the state at the seam is continuous.
std::vector<float> loopNoise(int n, float smoothing, std::uint32_t seed) {
    Noise noise(seed);
    std::vector<float> white(static_cast<size_t>(n));
    for (float& s : white)
        s = noise.next();
    std::vector<float> out(white.size());
    float state = 0.0f;
    // state is deliberately not reset between passes: the second begins where the first ended, as
    // playback does when it jumps from the last sample to the first.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < white.size(); ++i)
            out[i] = state += smoothing * (white[i] - state);
    return out;
}

// Scales so the loudest sample is `amplitude`.
void normalize(std::vector<float>& samples, float amplitude) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    // A silent buffer has no peak to divide by and stays as it is. Otherwise a peak of 2.5 with an
    // amplitude of 0.5 scales all samples by 0.2.
    if (peak > 0.0f)
        for (float& s : samples)
            s *= amplitude / peak;
}

// Linear fade-in over `attack` samples and fade-out over `release` samples of a note of `n`.
float edges(int i, int n, int attack, int release) {
    float in = attack > 0 ? std::min(1.0f, static_cast<float>(i) / static_cast<float>(attack)) : 1.0f;
    float out =
        release > 0 ? std::min(1.0f, static_cast<float>(n - 1 - i) / static_cast<float>(release)) : 1.0f;
    return std::max(0.0f, std::min(in, out));
}

int samplesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kRate)));
}

// The angle of `cycles` whole turns over `n` samples at sample i: exact in integers, so sample n
// equals sample 0 and the loop has no seam.
float loopAngle(std::int64_t cycles, std::int64_t i, std::int64_t n) {
    // The product needs 64 bits: the highest engine harmonic of a long clip reaches about 5.7e11.
    // Taking the remainder before the conversion keeps the angle under one turn, where a float is
    // still precise.
    return kTwoPi * static_cast<float>((cycles * i) % n) / static_cast<float>(n);
}

// A whole number of `hz` cycles lasting about `seconds`; returns the samples and the cycle count.
std::pair<int, int> loopLength(float hz, float seconds) {
    // The cycle count is rounded first and the length follows from it: 45 Hz for 0.5 seconds is
    // 22.5 cycles, rounded to 23, which need 22540 samples. The clip is thus slightly longer than
    // asked, but its pitch holds to within the rounding of one sample.
    int cycles = std::max(1, static_cast<int>(std::lround(seconds * hz)));
    int n = std::max(1, static_cast<int>(std::lround(static_cast<float>(cycles) * kRate / hz)));
    return {n, cycles};
}

/// A clip of `frames` per channel whose samples `make` gives, scaled to `amplitude`, when first read.
template <class Make>
ClipPtr lazyClip(std::string name, int channels, int frames, float amplitude, Make make) {
    // make is copied into the clip's callback because it runs after the public function has
    // returned; it must capture values, not the parameter struct. It has to return frames *
    // channels samples.
    return AudioClip::synthesised(std::move(name), kSynthRate, channels, frames, [make, amplitude] {
        std::vector<float> samples = make();
        normalize(samples, amplitude);
        return samples;
    });
}

} // namespace

ClipPtr engineLoop(std::string name, const EngineLoop& p) {
    float hz = sane(name, "firing frequency", p.firingHz, 5.0f, 2000.0f, 45.0f);
    int harmonics = saneInt(name, "harmonics", p.harmonics, 0, 64);
    float brightness = sane(name, "brightness", p.brightness, 0.0f, 1.0f, 0.7f);
    float noiseShare = sane(name, "noise", p.noise, 0.0f, 1.0f, 0.15f);
    float amplitude = sane(name, "amplitude", p.amplitude, 0.0f, 1.0f, 0.8f);
    auto [n, cycles] = loopLength(hz, sane(name, "length", p.seconds, 0.05f, 10.0f, 1.0f));
    // The name is moved away here, so the checks that log it have to come before.
    return lazyClip(
        std::move(name), 1, n, amplitude, [n, cycles, harmonics, brightness, noiseShare, seed = p.seed] {
            Noise phases(seed);
            std::vector<float> phase(static_cast<size_t>(harmonics) + 1);
            // Maps -1..1 to a full turn. Scattered phases keep the harmonics from peaking together
            // in one sharp spike per cycle, which normalize would answer by making the rest quiet.
            for (float& ph : phase)
                ph = (phases.next() + 1.0f) * 0.5f * kTwoPi;
            std::vector<float> noise = loopNoise(n, 0.25f, seed + 1);
            std::vector<float> out(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                float tone = 0.0f, weight = 1.0f;
                // k = 0 is the fundamental. With brightness 0.7 the weights run 1, 0.7, 0.49 and
                // so on; with 0 only the fundamental is left. Whole multiples of cycles keep each
                // harmonic seamless too.
                for (int k = 0; k <= harmonics; ++k, weight *= brightness)
                    tone += weight *
                            std::sin(loopAngle(static_cast<std::int64_t>(k + 1) * cycles, i, n) + phase[k]);
                // Swings from 1 at the start of a cycle to 0 in its middle. Squared below, it
                // narrows the noise to a puff around each firing.
                float firing = 0.5f + 0.5f * std::cos(loopAngle(cycles, i, n));
                out[static_cast<size_t>(i)] =
                    (1.0f - noiseShare) * tone + noiseShare * 4.0f * firing * firing * noise[i];
            }
            return out;
        });
}

ClipPtr beep(std::string name, const Beep& p) {
    float hz = sane(name, "frequency", p.hz, 20.0f, 20000.0f, 880.0f);
    float amplitude = sane(name, "amplitude", p.amplitude, 0.0f, 1.0f, 0.5f);
    int n = samplesFor(sane(name, "length", p.seconds, 0.01f, 10.0f, 0.12f));
    return lazyClip(std::move(name), 1, n, amplitude, [n, hz] {
        std::vector<float> out(static_cast<size_t>(n));
        float phase = 0.0f, step = kTwoPi * hz / kRate;
        for (int i = 0; i < n; ++i) {
            out[static_cast<size_t>(i)] =
                std::sin(phase) * edges(i, n, samplesFor(0.005f), samplesFor(0.02f));
            // Wrapping the phase keeps it small, so the step is added with the same precision at
            // the end of a long tone as at its start.
            phase = std::fmod(phase + step, kTwoPi);
        }
        return out;
    });
}

ClipPtr noiseBurst(std::string name, const NoiseBurst& p) {
    float decay = sane(name, "decay", p.decay, 0.1f, 100.0f, 6.0f);
    float tone = sane(name, "tone", p.tone, 0.0f, 1.0f, 0.3f);
    float thump = sane(name, "thump", p.thump, 0.0f, 1.0f, 0.5f);
    float amplitude = sane(name, "amplitude", p.amplitude, 0.0f, 1.0f, 0.9f);
    int n = samplesFor(sane(name, "length", p.seconds, 0.01f, 10.0f, 0.8f));
    return lazyClip(std::move(name), 1, n, amplitude, [n, decay, tone, thump, seed = p.seed] {
        Noise noise(seed);
        std::vector<float> out(static_cast<size_t>(n));
        // The floor of 0.02 keeps the filter moving at tone 0 and the later division by its square
        // root away from zero; at tone 1 smoothing is 1 and the noise passes unfiltered.
        float filtered = 0.0f, smoothing = 0.02f + 0.98f * tone;
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / kRate;
            filtered += smoothing * (noise.next() - filtered);
            // The thump has its own decay on top of the one in level, so with the default decay of
            // 6 it fades at 18 per second and is gone well before the noise.
            float body = std::sin(kTwoPi * 55.0f * t) * std::exp(-t * 12.0f);
            float level = std::exp(-t * decay) * edges(i, n, samplesFor(0.002f), samplesFor(0.01f));
            // Stronger smoothing also makes the noise quieter. Dividing by the square root roughly
            // restores it, about sevenfold at 0.02, so tone changes the colour more than the
            // balance with the thump.
            out[static_cast<size_t>(i)] =
                level * ((1.0f - thump) * filtered / std::sqrt(smoothing) + thump * body);
        }
        return out;
    });
}

namespace {

ClipPtr steadyWhistle(std::string name, float hz, float seconds, float noiseShare, float amplitude,
                      std::uint32_t seed) {
    auto [n, cycles] = loopLength(hz, seconds);
    return lazyClip(std::move(name), 1, n, amplitude, [n, cycles, noiseShare, seed] {
        std::vector<float> hiss = loopNoise(n, 0.6f, seed);
        std::vector<float> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The overtone at twice the cycles is still a whole number of turns, so it closes at
            // the seam as well.
            float tone = std::sin(loopAngle(cycles, i, n)) + 0.2f * std::sin(loopAngle(2 * cycles, i, n));
            out[static_cast<size_t>(i)] =
                (1.0f - noiseShare) * tone + noiseShare * hiss[static_cast<size_t>(i)];
        }
        return out;
    });
}

ClipPtr slidingWhistle(std::string name, float from, float to, float seconds, float noiseShare,
                       float amplitude, std::uint32_t seed) {
    int n = samplesFor(seconds);
    return lazyClip(std::move(name), 1, n, amplitude, [n, from, to, noiseShare, seed] {
        Noise noise(seed);
        std::vector<float> out(static_cast<size_t>(n));
        float phase = 0.0f, lowpassed = 0.0f;
        for (int i = 0; i < n; ++i) {
            float along = static_cast<float>(i) / static_cast<float>(n);
            // The slide covers equal ratios in equal times, which the ear hears as even: halfway
            // from 2800 to 900 Hz it is at about 1587 Hz, not 1850.
            float hz = from * std::pow(to / from, along);
            float white = noise.next();
            lowpassed += 0.1f * (white - lowpassed);
            float level = (1.0f - along) * edges(i, n, samplesFor(0.01f), samplesFor(0.01f));
            // Subtracting the low-passed noise from the white noise leaves its high part, the
            // hiss.
            out[static_cast<size_t>(i)] =
                level * ((1.0f - noiseShare) * std::sin(phase) + noiseShare * (white - lowpassed));
            // The frequency changes with every sample, so the phase is summed step by step;
            // computing it as frequency times time would bend the pitch away from hz.
            phase = std::fmod(phase + kTwoPi * hz / kRate, kTwoPi);
        }
        return out;
    });
}

} // namespace

ClipPtr whistle(std::string name, const Whistle& p) {
    float from = sane(name, "start frequency", p.startHz, 50.0f, 16000.0f, 2800.0f);
    float to = sane(name, "end frequency", p.endHz, 50.0f, 16000.0f, 900.0f);
    float seconds = sane(name, "length", p.seconds, 0.05f, 10.0f, 0.6f);
    float noiseShare = sane(name, "noise", p.noise, 0.0f, 1.0f, 0.3f);
    float amplitude = sane(name, "amplitude", p.amplitude, 0.0f, 1.0f, 0.6f);
    // A looping whistle keeps the start frequency and ignores the end one, though both have been
    // checked by now.
    if (p.loop)
        return steadyWhistle(std::move(name), from, seconds, noiseShare, amplitude, p.seed);
    return slidingWhistle(std::move(name), from, to, seconds, noiseShare, amplitude, p.seed);
}

namespace {

// Four chords as semitones above the root, and whether each is minor.
struct Progression {
    std::array<int, 4> roots;
    std::array<bool, 4> minor;
};
constexpr std::array<Progression, 3> kProgressions{{
    {{0, 9, 5, 7}, {false, true, false, false}},
    {{9, 5, 0, 7}, {true, false, false, false}},
    {{0, 7, 9, 5}, {false, false, true, false}},
}};

// Twelve steps double the frequency; 9 steps above 110 Hz give about 185 Hz.
float semitones(float rootHz, int steps) {
    return rootHz * std::pow(2.0f, static_cast<float>(steps) / 12.0f);
}

float triangle(float phase) {
    float x = phase / kTwoPi;
    // Measures the distance to the nearest whole turn: phase 0 gives -1, a quarter turn 0 and a
    // half turn 1.
    return 4.0f * std::fabs(x - std::floor(x + 0.5f)) - 1.0f;
}

// Adds one note to an interleaved stereo buffer; it fades to silence inside its own slot.
template <class Wave>
void addNote(std::vector<float>& out, int start, int length, float pan, float decay, float level, Wave wave) {
    for (int i = 0; i < length; ++i) {
        float t = static_cast<float>(i) / kRate;
        float s =
            level * wave(t) * std::exp(-t * decay) * edges(i, length, samplesFor(0.004f), samplesFor(0.01f));
        size_t at = 2 * static_cast<size_t>(start + i);
        out[at] += s * (1.0f - pan);
        out[at + 1] += s * pan;
    }
}

} // namespace

ClipPtr musicLoop(std::string name, const MusicLoop& p) {
    float bpm = sane(name, "tempo", p.bpm, 40.0f, 240.0f, 120.0f);
    int bars = saneInt(name, "bars", p.bars, 1, 64);
    float root = sane(name, "root", p.rootHz, 40.0f, 440.0f, 110.0f);
    float amplitude = sane(name, "amplitude", p.amplitude, 0.0f, 1.0f, 0.5f);
    // prog is captured by reference below, which works because kProgressions is static and
    // outlives the clip. Seed 1 picks the second entry.
    const Progression& prog = kProgressions[p.seed % kProgressions.size()];
    int beat = samplesFor(60.0f / bpm);
    return lazyClip(std::move(name), 2, beat * 4 * bars, amplitude, [beat, bars, root, &prog, seed = p.seed] {
        // For an odd beat this rounds down, so the second half note still ends inside its beat and
        // the last one inside the buffer.
        int half = beat / 2;
        std::vector<float> out(static_cast<size_t>(2 * beat * 4 * bars), 0.0f);
        Noise hats(seed);
        for (int b = 0; b < 4 * bars; ++b) {
            // The chord changes once per bar and repeats after four bars, so a bar count that is
            // not a multiple of four ends partway through the progression.
            int chord = (b / 4) % 4;
            int rootStep = prog.roots[chord];
            std::array<int, 3> triad{rootStep, rootStep + (prog.minor[chord] ? 3 : 4), rootStep + 7};
            float bassHz = semitones(root, rootStep);
            addNote(out, b * beat, beat, 0.5f, 3.0f, 1.0f, [&](float t) {
                return std::sin(kTwoPi * bassHz * t) + 0.3f * std::sin(2.0f * kTwoPi * bassHz * t);
            });
            for (int e = 0; e < 2; ++e) {
                // Counts half beats through the three chord notes, two octaves up: 0, 1, then 2,
                // 0, then 1, 2. The count runs on across bars, so a new chord need not begin on
                // its root.
                float arpHz = 4.0f * semitones(root, triad[static_cast<size_t>((2 * b + e) % 3)]);
                addNote(out, b * beat + e * half, half, e ? 0.3f : 0.7f, 6.0f, 0.35f,
                        [&](float t) { return triangle(kTwoPi * arpHz * t); });
            }
            // hats is shared by reference, so its noise runs on from beat to beat and the hits
            // differ from one another. The decay of 60 leaves a short tick on the second half of
            // the beat.
            addNote(out, b * beat + half, half, 0.65f, 60.0f, 0.25f, [&](float) { return hats.next(); });
        }
        return out;
    });
}

} // namespace ks::synth
