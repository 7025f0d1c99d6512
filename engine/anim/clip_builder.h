#pragma once
// ClipBuilder: how content writes an animation clip, key by key.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"

namespace ks {

/// Collects keys per child path and makes a shared clip. Keys may come in any order; a key that is not
/// a number is dropped with a warning.
class ClipBuilder {
public:
    explicit ClipBuilder(std::string name);

    /// The clip's length in seconds; by default the time of its last key.
    ClipBuilder& length(float seconds);
    ClipBuilder& wrap(WrapMode mode);
    /// A local position (metres) of the object at `path` ("" for the animated object) at `time` seconds.
    ClipBuilder& position(std::string_view path, float time, Vec3 value);
    /// A local rotation at `time` seconds.
    ClipBuilder& rotation(std::string_view path, float time, Quat value);
    /// A local rotation given as Euler degrees.
    ClipBuilder& euler(std::string_view path, float time, Vec3 degrees);
    /// A local scale at `time` seconds.
    ClipBuilder& scale(std::string_view path, float time, Vec3 value);

    /// The finished clip, to share between all who play it.
    std::shared_ptr<const AnimationClip> build() const;

private:
    ClipTrack& track(std::string_view path);
    bool usable(std::string_view path, float time, std::initializer_list<float> values) const;

    AnimationClip clip_;
    float length_ = -1.0f;
};

} // namespace ks
