#pragma once
// Physics2DWorld: the 2D physics service. It steps every 2D body of the scene once per fixed step,
// writes the poses back to the transforms and delivers the new contacts as hooks after the step.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace ks {

class Rigidbody2D;
class Collider2D;
class Joint2D;

/// The 2D physics world of the loaded scene, in the x-y plane (z is kept, rotation is about z). Bodies,
/// colliders and joints join it when their components are enabled and leave when disabled; what
/// joins during a step is built before the next one.
class Physics2DWorld : public WorldSystem {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    /// Gravity in metres per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void fixedStep(World& world) override;
    void sceneUnloaded(World& world) override;

    /// Called by the components as they are enabled and disabled.
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Joint2D& joint);

    /// The body a collider moves with, or nullptr when it stands alone (or is not in the world yet).
    Rigidbody2D* bodyOf(const Collider2D& collider) const;
    /// Whether a joint links two bodies now.
    bool linked(const Joint2D& joint) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ks
