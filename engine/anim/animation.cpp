/*
 * Plays one of several named clip states on an object and advances it each frame. Starting a state
 * resets the others and binds its clip to the object; each update then moves that state's time and
 * writes the pose through the same binding. All states share that one binding, so only one may
 * play at a time.
 */
#include "engine/anim/animation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

void Animation::describe(Describe<Animation>& d) {
    d.name("Animation")
        .field("playAutomatically", &Animation::playAutomatically)
        .method("play", &Animation::playByName)
        .method("stop", &Animation::stop);
}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        log::warn("Animation on '{}': no clip given for '{}'", object().name(), name);
        return;
    }
    if (name.empty())
        name = clip->name();
    if (AnimationState* s = lookup(name)) {
        s->clip = std::move(clip);
        return;
    }
    // Held by pointer, so a state handed out earlier stays valid when the vector grows.
    auto s = std::make_unique<AnimationState>();
    s->name = std::move(name);
    s->clip = std::move(clip);
    states_.push_back(std::move(s));
}

AnimationState* Animation::lookup(std::string_view name) {
    for (auto& s : states_)
        if (s->name == name)
            return s.get();
    return nullptr;
}

const AnimationState* Animation::lookup(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name)
            return s.get();
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    AnimationState* s = lookup(name);
    if (!s)
        log::warn("Animation on '{}' has no state '{}'", object().name(), name);
    return s;
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (AnimationState* s = state(name))
        s->speed = speed;
}

bool Animation::play() {
    if (states_.empty()) {
        log::warn("Animation on '{}' has no clips to play", object().name());
        return false;
    }
    return play(states_.front()->name);
}

bool Animation::play(std::string_view name) {
    AnimationState* s = state(name);
    if (!s)
        return false;
    for (auto& other : states_)
        if (other.get() != s) {
            other->playing = false;
            other->time = 0.0f;
        }
    // Binds when the state was idle or its clip was replaced since the last bind; otherwise a
    // repeated call leaves the binding and the time alone.
    if (!s->playing || binding_.clip() != s->clip.get())
        binding_.bind(s->clip, object());
    s->playing = true;
    binding_.apply(s->time);
    return true;
}

void Animation::playByName(std::string name) {
    play(name);
}

void Animation::stop() {
    for (auto& s : states_) {
        s->playing = false;
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->playing)
            return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = lookup(name);
    return s && s->playing;
}

void Animation::start() {
    // A state already started before this point is kept.
    if (playAutomatically && !isPlaying() && !states_.empty())
        play();
}

void Animation::update() {
    for (auto& s : states_) {
        if (!s->playing)
            continue;
        if (std::isfinite(s->speed))
            s->time += world().deltaTime() * s->speed;
        binding_.apply(s->time);
        // Tested after the pose is written, so a Once clip shows its final pose before it stops; a
        // negative speed ends it below 0. With a 1 second clip, speed 2 and a 0.02 second frame,
        // 0.98 becomes 1.02, is applied, and playing ends.
        bool pastEnd = s->time >= s->length() || s->time < 0.0f;
        if (s->clip->wrapMode() == WrapMode::Once && pastEnd)
            s->playing = false;
    }
}

} // namespace ks
