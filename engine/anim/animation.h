#pragma once
// Animation: a set of named clip states on one object, each with its own speed; one plays at a time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_binding.h"
#include "engine/core/component.h"

namespace ks {

/// One clip as a state of an Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Multiplier of the playing speed.
    float speed = 1.0f;
    /// Seconds played.
    float time = 0.0f;
    bool playing = false;

    /// The clip's length, seconds.
    float length() const { return clip ? clip->length() : 0.0f; }
};

/// Named clip states; with `playAutomatically` the first one added plays when the component starts.
/// Clips that wrap Once stop at their end holding the last pose.
class Animation : public Component {
public:
    KS_COMPONENT(Animation)

    bool playAutomatically = true;

    /// Adds a clip as a state called `name` (the clip's own name when empty); a later one of the same
    /// name replaces it.
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    /// The state called `name`, or nullptr (logged) when there is none. Valid while the component lives.
    AnimationState* state(std::string_view name);
    /// Sets a state's speed; an unknown name is logged and changes nothing.
    void setSpeed(std::string_view name, float speed);
    /// Plays the first state, or the one called `name`; the others stop. A state already playing keeps
    /// its time. False (logged) for an unknown name.
    bool play();
    bool play(std::string_view name);
    /// Stops every state (their times go back to 0).
    void stop();
    /// Whether any state, or the one called `name`, is playing.
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void start() override;
    void update() override;

private:
    AnimationState* lookup(std::string_view name);
    const AnimationState* lookup(std::string_view name) const;
    void playByName(std::string name);

    std::vector<std::unique_ptr<AnimationState>> states_;
    ClipBinding binding_;
};

} // namespace ks
