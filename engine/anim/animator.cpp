/*
 * Plays one current state at a time, chosen by name, on the object it belongs to. Starting a state
 * records its name, binds its clip and sets the time; each update then advances that time by the
 * shared speed and applies the pose. Nothing here stops a state at its end, so the time keeps
 * running.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

void Animator::describe(Describe<Animator>& d) {
    d.name("Animator").field("speed", &Animator::speed).method("play", &Animator::playByName);
}

void Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    for (State& s : states_)
        if (s.name == name) {
            // The binding is not touched here; the new clip is bound at the next play of this
            // state.
            s.clip = std::move(clip);
            return;
        }
    states_.push_back(State{std::move(name), std::move(clip)});
}

bool Animator::hasState(std::string_view name) const {
    return find(name) != nullptr;
}

const Animator::State* Animator::find(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Animator::play(std::string_view state, float normalizedTime) {
    const State* s = find(state);
    if (!s || !s->clip) {
        log::warn("Animator on '{}' has no state '{}'", object().name(), state);
        return;
    }
    if (!std::isfinite(normalizedTime)) {
        log::warn("Animator on '{}': start point {} of '{}' is not a number; it starts at 0", object().name(),
                  normalizedTime, state);
        normalizedTime = 0.0f;
    }
    // The argument may be a view of current_ itself, as when playCurrent calls, so it must not be
    // read after this assignment.
    current_ = s->name;
    binding_.bind(s->clip, object());
    // Converts a fraction of the clip to seconds: 0.5 of a 4 second clip starts at 2.
    time_ = normalizedTime * s->clip->length();
    binding_.apply(time_);
}

void Animator::playByName(std::string state) {
    play(state);
}

void Animator::playCurrent(float normalizedTime) {
    if (!current_.empty())
        play(current_, normalizedTime);
    else if (!states_.empty())
        play(states_.front().name, normalizedTime);
    else
        log::warn("Animator on '{}' has no states to play", object().name());
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = binding_.clip();
    // Not wrapped, so a 4 second clip at 6 seconds gives 1.5; a zero-length clip gives 0.
    return clip && clip->length() > 0.0f ? time_ / clip->length() : 0.0f;
}

void Animator::start() {
    if (current_.empty() && !states_.empty())
        play(states_.front().name);
}

void Animator::update() {
    if (!binding_.clip() || !std::isfinite(speed))
        return;
    time_ += world().deltaTime() * speed;
    binding_.apply(time_);
}

} // namespace ks
