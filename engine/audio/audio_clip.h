#pragma once
// AudioClip: a sound held in memory as float PCM samples, shared by every source that plays it.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ks {

/// PCM samples in [-1, 1], interleaved when stereo. Immutable once made; share it with
/// std::shared_ptr (it lives as long as any source or device still holds it). A synthesised clip knows
/// its length at once and makes its samples the first time they are read (a device that plays it), so
/// a run without sound never makes them.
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
    /// A clip of `frames` samples per channel that `synthesise` makes when they are first read, once; what
    /// it returns is repaired as make() repairs, and cut or padded with silence to the length.
    using Synthesis = std::function<std::vector<float>()>;
    static std::shared_ptr<const AudioClip> synthesised(std::string name, int sampleRate, int channels,
                                                        int frames, Synthesis synthesise);

    /// The clip's name (for logs and dumps).
    const std::string& name() const { return name_; }
    /// Samples per second per channel, Hz.
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Samples per channel.
    int frames() const { return frames_; }
    /// Length, seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    /// True when there is nothing to play.
    bool empty() const { return frames_ == 0; }
    /// The interleaved samples (a synthesised clip makes them now, the first time).
    const std::vector<float>& samples() const;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, int frames, Synthesis synthesise);

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    mutable std::vector<float> samples_;
    mutable Synthesis synthesise_;
    mutable std::once_flag made_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace ks
