#pragma once
// AudioClip: a sound held in memory as float PCM samples, shared by every source that plays it.
#include <memory>
#include <string>
#include <vector>

namespace ks {

/// PCM samples in [-1, 1], interleaved when stereo. Immutable once made; share it with
/// std::shared_ptr (it lives as long as any source or device still holds it).
class AudioClip {
public:
    /// Lowest and highest sample rates a clip may have, Hz.
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;

    /// A clip from interleaved samples. A bad channel count or rate, a ragged sample count or
    /// non-finite samples are logged and repaired (an unusable input gives an empty clip), so the
    /// result is always safe to play.
    static std::shared_ptr<const AudioClip> make(std::string name, int sampleRate, int channels,
                                                 std::vector<float> samples);

    /// The clip's name (for logs and dumps).
    const std::string& name() const { return name_; }
    /// Samples per second per channel, Hz.
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Samples per channel.
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    /// Length, seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    /// True when there is nothing to play.
    bool empty() const { return samples_.empty(); }
    /// The interleaved samples.
    const std::vector<float>& samples() const { return samples_; }

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace ks
