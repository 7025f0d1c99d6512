#pragma once
// PhysicsWorld: the world system that steps rigid bodies, colliders and wheels on Bullet, and
// delivers their contacts as hooks after each step. Bullet's world is made when the first of them joins.
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace ks {

class Collider;
class Component;
class Rigidbody;

/// A ray's first hit (valid until the end of the fixed step or frame it was cast in).
struct RaycastHit {
    /// World point, metres.
    Vec3 point{0, 0, 0};
    /// Surface normal at the point.
    Vec3 normal{0, 1, 0};
    /// Distance from the ray's origin, metres.
    float distance = 0.0f;
    /// The collider hit.
    Collider* collider = nullptr;
    /// The collider's rigid body, or nullptr when static.
    Rigidbody* rigidbody = nullptr;
};

/// What a ray cast skips.
struct RaycastOptions {
    /// Colliders of this body are not hit.
    const Rigidbody* ignore = nullptr;
    /// Whether triggers are hit.
    bool hitTriggers = false;
};

class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity, m/s^2; (0, -9.81, 0) by default.
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    /// The first collider along a ray of `maxDistance` metres, or nothing.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      const RaycastOptions& options = {});

    void fixedStep(World& world) override;

    // Used by the physics components.
    /// A rigid body, collider or wheel became live; it joins after the current step.
    void attach(Component& c);
    /// It stopped being live; it leaves after the current step, and no more hooks name it.
    void detach(Component& c);
    /// The live rigid body a collider or wheel belongs to (the nearest up its hierarchy), or nullptr.
    Rigidbody* bodyAbove(const Component& c) const;

    /// The physics world of a world, or nullptr.
    static PhysicsWorld* of(World& world);

private:
    struct Impl;
    Impl& scene();
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
};

} // namespace ks
