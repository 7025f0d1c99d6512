#pragma once
// What the knock-over ragdolls of the ride world share: a push or spin from the bike's speed when
// they appear, gravity for their bones 0.2 s later, and removal on their 201st fixed step.
#include <span>
#include <string_view>

#include "engine/core/component.h"

namespace ks {

class Rigidbody;

/// How one kind of ragdoll reacts. Bone paths are child indices from the ragdoll's root ("0/1" is
/// child 1 of child 0; "" is the root itself).
struct KnockOverRule {
    /// The bone pushed at once along the root's up axis, or nullptr for no push.
    const char* pushed = nullptr;
    /// The push, a relative impulse of up x (-speed) x this.
    float push = 0.0f;
    /// A world torque impulse of (111, 110, 110) x this on the pushed bone; 0 for none.
    float spin = 0.0f;
    /// Children taken off the root at index 2 when it starts; they stay in the world.
    int looseParts = 0;
    /// The bones whose gravity comes on after the wait.
    std::span<const char* const> falling;
};

class KnockOverRagdoll : public Component {
public:
    /// Fixed steps since the ragdoll started.
    int mytime = 0;

    /// Seconds of game time before gravity comes on.
    static constexpr float kFallDelay = 0.2f;
    /// The fixed step on which the ragdoll removes itself.
    static constexpr int kLifeSteps = 201;

    void start() override;
    void fixedUpdate() override;

    /// Starts the deferred push-then-fall routine (started by name when the ragdoll starts).
    void startParts();

protected:
    virtual const KnockOverRule& rule() const = 0;
    /// The name the ragdoll's routine is registered under.
    virtual std::string_view routineName() const = 0;

private:
    Routine parts();
    void freeLooseParts();
    void push();
    void fall();
    Rigidbody& bone(std::string_view path) const;
};

} // namespace ks
