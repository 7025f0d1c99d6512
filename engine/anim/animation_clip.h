#pragma once
// AnimationClip: keyframed local position, rotation and scale of an object and of children below it.
// Clips are built once by content (ClipBuilder) and shared, read-only, by every instance that plays them.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ks {

class Transform;

/// What a clip does past its end: stop there, start over, or hold the last pose and keep playing.
enum class WrapMode { Once, Loop, ClampForever };

/// One keyframe: a value at a time in seconds from the clip's start.
template <class T> struct Key {
    float time = 0.0f;
    T value{};
};

/// The keys of one animated object; each list is sorted by time and may be empty.
struct ClipTrack {
    /// "" for the animated object itself, else a child path "a/b" below it.
    std::string path;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
};

class AnimationClip {
public:
    /// The clip's name, as content registered it.
    const std::string& name() const { return name_; }
    /// Length in seconds (0 for a single pose).
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<ClipTrack>& tracks() const { return tracks_; }

    /// A playing time folded into [0, length] by the wrap mode, seconds.
    float wrapTime(float time) const;
    /// Writes one track's local pose at `time` seconds (already wrapped) to `target`: positions and
    /// scales interpolate linearly, rotations spherically; before the first key the first holds.
    void apply(const ClipTrack& track, float time, Transform& target) const;

private:
    friend class ClipBuilder;
    std::string name_;
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Loop;
    std::vector<ClipTrack> tracks_;
};

} // namespace ks
