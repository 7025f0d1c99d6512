/*
 * Turns a playing time into a pose: the time is folded into the clip's length, then each non-empty
 * key list of a track is sampled into the target's local transform.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace ks {

namespace {

Vec3 blend(const Vec3& a, const Vec3& b, float t) {
    return glm::mix(a, b, t);
}

Quat blend(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, t);
}

/// The value of sorted keys at `time`.
template <class T> T sample(const std::vector<Key<T>>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The tests above leave a time strictly between the first and last keys, so both neighbours
    // exist; this needs a non-empty list and a time that is not NaN. Keys at 1 and 3 with time 1.5
    // give t = 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return blend(prev->value, next->value, t);
}

} // namespace

float AnimationClip::wrapTime(float time) const {
    if (length_ <= 0.0f || !std::isfinite(time))
        return 0.0f;
    if (wrapMode_ != WrapMode::Loop)
        return std::clamp(time, 0.0f, length_);
    // fmod keeps the sign: with length 2, 5 gives 1, but -0.5 stays negative and is lifted to 1.5.
    float t = std::fmod(time, length_);
    return t < 0.0f ? t + length_ : t;
}

void AnimationClip::apply(const ClipTrack& track, float time, Transform& target) const {
    if (!track.position.empty())
        target.setLocalPosition(sample(track.position, time));
    if (!track.rotation.empty())
        target.setLocalRotation(sample(track.rotation, time));
    if (!track.scale.empty())
        target.setLocalScale(sample(track.scale, time));
}

} // namespace ks
