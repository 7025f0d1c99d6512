/*
 * Gathers keys into an unfinished clip and hands out finished copies of it. A key passes usable()
 * before track() finds or creates the track for its path, so a key refused there leaves no empty
 * track behind. Keys stay in call order until build() sorts them in its own copy, so the builder
 * can take more keys and build again.
 */
#include "engine/anim/clip_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace ks {

namespace {

// The sort is stable, so keys with equal times keep the order in which they were added.
template <class T> void sortKeys(std::vector<Key<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<T>& a, const Key<T>& b) { return a.time < b.time; });
}

// Needs sorted keys, as it takes back() for the latest one; `t` carries the maximum found so far.
template <class T> float lastTime(const std::vector<Key<T>>& keys, float t) {
    return keys.empty() ? t : std::max(t, keys.back().time);
}

} // namespace

ClipBuilder::ClipBuilder(std::string name) {
    clip_.name_ = std::move(name);
}

ClipBuilder& ClipBuilder::length(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0f)
        length_ = seconds;
    else
        log::warn("clip '{}': length {} is not usable; the last key's time is used", clip_.name_, seconds);
    return *this;
}

ClipBuilder& ClipBuilder::wrap(WrapMode mode) {
    clip_.wrapMode_ = mode;
    return *this;
}

bool ClipBuilder::usable(std::string_view path, float time, std::initializer_list<float> values) const {
    bool ok = std::isfinite(time) && time >= 0.0f;
    for (float v : values)
        ok = ok && std::isfinite(v);
    if (!ok)
        log::warn("clip '{}': a key of '{}' at {} s is not a number or before the start; dropped",
                  clip_.name_, path, time);
    return ok;
}

// The reference holds only until the next new path, because push_back may move the tracks.
ClipTrack& ClipBuilder::track(std::string_view path) {
    for (ClipTrack& t : clip_.tracks_)
        if (t.path == path)
            return t;
    clip_.tracks_.push_back(ClipTrack{std::string(path), {}, {}, {}});
    return clip_.tracks_.back();
}

ClipBuilder& ClipBuilder::position(std::string_view path, float time, Vec3 value) {
    if (usable(path, time, {value.x, value.y, value.z}))
        track(path).position.push_back({time, value});
    return *this;
}

ClipBuilder& ClipBuilder::rotation(std::string_view path, float time, Quat value) {
    // A quaternion of zero length has no direction to normalise, so it is dropped too.
    if (usable(path, time, {value.w, value.x, value.y, value.z}) && glm::length(value) > 0.0f)
        track(path).rotation.push_back({time, glm::normalize(value)});
    return *this;
}

ClipBuilder& ClipBuilder::euler(std::string_view path, float time, Vec3 degrees) {
    return rotation(path, time, quatFromEuler(degrees));
}

ClipBuilder& ClipBuilder::scale(std::string_view path, float time, Vec3 value) {
    if (usable(path, time, {value.x, value.y, value.z}))
        track(path).scale.push_back({time, value});
    return *this;
}

std::shared_ptr<const AnimationClip> ClipBuilder::build() const {
    auto clip = std::make_shared<AnimationClip>(clip_);
    float last = 0.0f;
    for (ClipTrack& t : clip->tracks_) {
        sortKeys(t.position);
        sortKeys(t.rotation);
        sortKeys(t.scale);
        // With position keys ending at 1 s, rotation keys at 2.5 s and no scale keys, `last`
        // becomes 2.5.
        last = lastTime(t.scale, lastTime(t.rotation, lastTime(t.position, last)));
    }
    // The initial -1 means no length was set; a set length wins even when it is 0 or shorter than
    // the last key's time.
    clip->length_ = length_ >= 0.0f ? length_ : last;
    return clip;
}

} // namespace ks
