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
        float fixed = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        if (fixed != s) {
            s = fixed;
            ++repaired;
        }
    }
    return repaired;
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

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
        samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    }
    if (int repaired = repairSamples(samples))
        log::warn("audio clip '{}': {} samples were out of range or not numbers and were clamped", name,
                  repaired);
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

} // namespace ks
