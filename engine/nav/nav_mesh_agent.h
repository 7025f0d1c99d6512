#pragma once
// NavMeshAgent: drives its object over the nav mesh towards a destination, every frame.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

struct AgentCorridor;

/// Moves its object along the nav mesh of the world's NavMeshWorld: it speeds up by `acceleration`,
/// slows down to stop at the destination, and turns its heading (about y) towards where it goes.
/// Switched off it stands still; switched on again it starts from where its object is.
class NavMeshAgent : public Component {
public:
    KS_COMPONENT(NavMeshAgent)
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Top speed, metres per second.
    float speed = 3.5f;
    /// Change of velocity, metres per second squared.
    float acceleration = 8.0f;
    /// Turning rate, degrees per second.
    float angularSpeed = 120.0f;
    /// How near the destination it stops, metres.
    float stoppingDistance = 0.0f;
    /// Height of the object above the mesh, metres.
    float baseOffset = 0.0f;
    /// Holds the agent where it is while true; its path is kept.
    bool isStopped = false;

    /// Sets where to go; false (logged once until one succeeds) when the point is off the mesh or there
    /// is no mesh, and the old path is kept.
    bool setDestination(Vec3 target);
    /// The destination last accepted, on the mesh.
    Vec3 destination() const { return destination_; }
    /// Moves the agent to the mesh point nearest `position` at once and drops its path; false (logged)
    /// when the point is off the mesh.
    bool warp(Vec3 position);
    /// Drops the path; the agent stops.
    void resetPath();
    /// Whether it has a path to follow.
    bool hasPath() const { return hasPath_; }
    /// Straight-line length of the rest of its path, metres (0 without a path).
    float remainingDistance() const { return remaining_; }
    /// Current velocity, metres per second.
    Vec3 velocity() const { return velocity_; }
    /// Whether it stands on the mesh.
    bool isOnNavMesh() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool place();
    bool plan();
    void steer(float dt);
    void turnTowards(Vec3 direction, float dt);

    std::unique_ptr<AgentCorridor> corridor_;
    Vec3 destination_{0.0f};
    Vec3 velocity_{0.0f};
    Vec3 written_{0.0f};
    float remaining_ = 0.0f;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool warnedDestination_ = false;
    bool warnedPlace_ = false;
};

} // namespace ks
