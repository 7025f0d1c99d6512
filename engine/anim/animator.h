#pragma once
// Animator: plays one of its named states (each a clip) on its object, advanced every frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_binding.h"
#include "engine/core/component.h"

namespace ks {

/// Named states, each playing a shared clip. The first state added plays from its start when the
/// component starts, unless something was played before. Switching the component off freezes the pose
/// and the clock; switching it on goes on from there.
class Animator : public Component {
public:
    KS_COMPONENT(Animator)

    /// Multiplier of the playing speed (1 normal, 0 frozen, negative backwards).
    float speed = 1.0f;

    /// Adds a state; a later one of the same name replaces it.
    void addState(std::string name, std::shared_ptr<const AnimationClip> clip);
    bool hasState(std::string_view name) const;
    /// Plays `state` from `normalizedTime` (0 its start, 1 its end, 1.5 halfway into a second loop).
    /// An unknown name is logged and changes nothing.
    void play(std::string_view state, float normalizedTime = 0.0f);
    /// Plays the current state (or the first one) again from `normalizedTime`.
    void playCurrent(float normalizedTime = 0.0f);
    /// The state playing, "" before any.
    const std::string& currentState() const { return current_; }
    /// Seconds of the current state played, and the same as a fraction of its length.
    float time() const { return time_; }
    float normalizedTime() const;

    void start() override;
    void update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    const State* find(std::string_view name) const;
    void playByName(std::string state);

    std::vector<State> states_;
    std::string current_;
    ClipBinding binding_;
    float time_ = 0.0f;
};

} // namespace ks
