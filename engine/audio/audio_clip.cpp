/*
 * Builds clips in two ways: make() repairs ready samples before the clip exists, while
 * synthesised() stores a function and a frame count and leaves the work to the first samples()
 * call. Both factories answer unusable input with an empty clip instead of a null pointer. The
 * constructors check nothing, so the factories are where channel count and rate are validated.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace ks {

namespace {

// Clamps to [-1, 1] and zeroes what is not a number; returns how many samples it had to change.
int repairSamples(std::vector<float>& samples) {
    int repaired = 0;
    for (float& s : samples) {
        // Infinities become silence like NaN, not full scale. The samples 1.5, NaN and 0.5 turn
        // into 1, 0 and 0.5, and the result is 2; NaN is counted because it compares unequal to
        // everything.
        float fixed = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        if (fixed != s) {
            s = fixed;
            ++repaired;
        }
    }
    return repaired;
}

} // namespace

// Needs a non-zero channel count. frames_ is declared before samples_, so the size is read before
// the vector is moved away.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels),
      frames_(static_cast<int>(samples.size()) / channels), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames, Synthesis synthesise)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames),
      synthesise_(std::move(synthesise)) {}

const std::vector<float>& AudioClip::samples() const {
    // Threads that ask at the same time wait here until one of them has made the samples. If the
    // function throws, the flag stays unset and the next call tries again.
    std::call_once(made_, [this] {
        // A clip built from ready samples has no function and already holds its data.
        if (!synthesise_)
            return;
        std::vector<float> made = synthesise_();
        // Frees whatever the function captured, as it is not run again.
        synthesise_ = nullptr;
        // Widened before multiplying, so a long stereo clip cannot overflow int.
        size_t want = static_cast<size_t>(frames_) * static_cast<size_t>(channels_);
        if (made.size() != want) {
            log::warn("audio clip '{}': {} samples were made for {}; the clip is cut or padded to its length",
                      name_, made.size(), want);
            made.resize(want, 0.0f);
        }
        if (int repaired = repairSamples(made))
            log::warn("audio clip '{}': {} samples were out of range or not numbers and were clamped", name_,
                      repaired);
        samples_ = std::move(made);
    });
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::make(std::string name, int sampleRate, int channels,
                                                 std::vector<float> samples) {
    if (channels != 1 && channels != 2) {
        log::warn("audio clip '{}': {} channels is not mono or stereo; the clip is left empty", name,
                  channels);
        return std::make_shared<const AudioClip>(std::move(name), 44100, 1, std::vector<float>{});
    }
    if (sampleRate < kMinRate || sampleRate > kMaxRate) {
        log::warn("audio clip '{}': sample rate {} Hz is outside {}..{}; the clip is left empty", name,
                  sampleRate, kMinRate, kMaxRate);
        return std::make_shared<const AudioClip>(std::move(name), 44100, channels, std::vector<float>{});
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        log::warn("audio clip '{}': {} samples do not split into {} channels; the last one is dropped", name,
                  samples.size(), channels);
        // Five stereo samples become four, which is two whole frames.
        samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    }
    if (int repaired = repairSamples(samples))
        log::warn("audio clip '{}': {} samples were out of range or not numbers and were clamped", name,
                  repaired);
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::synthesised(std::string name, int sampleRate, int channels,
                                                        int frames, Synthesis synthesise) {
    // Zero frames is accepted and gives an empty clip; a missing function is refused here, before
    // samples() would need it.
    if ((channels != 1 && channels != 2) || sampleRate < kMinRate || sampleRate > kMaxRate || frames < 0 ||
        !synthesise) {
        log::warn("audio clip '{}': {} channels at {} Hz, {} samples long, cannot be made; the clip is left "
                  "empty",
                  name, channels, sampleRate, frames);
        return std::make_shared<const AudioClip>(std::move(name), 44100, 1, std::vector<float>{});
    }
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, frames,
                                             std::move(synthesise));
}

} // namespace ks
