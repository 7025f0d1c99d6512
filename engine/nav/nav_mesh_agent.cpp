/*
 * Walks an agent along the Detour nav mesh towards its destination. Setting a destination snaps it
 * to the mesh, place() ties the object to a polygon, and plan() turns both ends into a corridor of
 * polygons. Each update then checks the placement again and lets steer() accelerate, brake, move
 * the object and turn it. The last position written here is remembered, so a move made by other
 * code is noticed and the agent is placed and its path planned afresh from there.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_detour.h"

namespace ks {

namespace {

// Only the first corner steers; the others serve to measure the remaining distance.
constexpr int kMaxCorners = 4;
// Closer than this to its destination an agent has arrived, metres.
constexpr float kArrived = 0.01f;

Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

} // namespace

/// An agent's place on the mesh and its path, as Detour keeps them.
struct AgentCorridor {
    // The corridor needs its polygon buffer before any other call on it.
    AgentCorridor() { path.init(kMaxPathPolys); }
    dtPathCorridor path;
    bool placed = false;
    // Polygon references belong to one mesh, so a placement counts only while this equals the
    // world's generation.
    int generation = -1;
};

void NavMeshAgent::describe(Describe<NavMeshAgent>& d) {
    d.name("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped)
        .method("resetPath", &NavMeshAgent::resetPath);
}

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<AgentCorridor>()) {}

// Defined here because the unique_ptr needs the complete AgentCorridor to delete it.
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::isOnNavMesh() const {
    auto* nav = world().system<NavMeshWorld>();
    if (!nav || !nav->detour())
        return false;
    if (corridor_->placed && corridor_->generation == nav->generation())
        return true;
    // An agent without a destination does not place itself: where it stands answers.
    Vec3 feet = transform().position() - Vec3(0.0f, baseOffset, 0.0f);
    // An agent that has a destination but no current placement answers false until place()
    // succeeds.
    return !hasDestination_ && nav->nearestPoint(feet).has_value();
}

// Ensures the corridor starts on a polygon of the current mesh under the object. It returns early
// when nothing changed; otherwise it searches again and replans any destination. True means
// placed, not that a path was found.
bool NavMeshAgent::place() {
    auto* nav = world().system<NavMeshWorld>();
    NavMeshWorld::Detour* detour = nav ? nav->detour() : nullptr;
    if (!detour) {
        corridor_->placed = false;
        return false;
    }
    Vec3 at = transform().position();
    bool moved = glm::length(at - written_) > 1e-3f; // someone else moved the object
    if (corridor_->placed && corridor_->generation == nav->generation() && !moved)
        return true;
    Vec3 feet = at - Vec3(0.0f, baseOffset, 0.0f);
    float p[3] = {feet.x, feet.y, feet.z};
    float onMesh[3];
    // Non-finite positions never reach the query; they count as off the mesh.
    dtPolyRef ref = finite(feet) ? detour->nearest(p, onMesh) : 0;
    corridor_->placed = ref != 0;
    corridor_->generation = nav->generation();
    if (!ref) {
        // Warns once per spell off the mesh, as update() retries every frame; a successful
        // placement rearms it.
        if (!warnedPlace_)
            log::warn("NavMeshAgent on '{}' at ({}, {}, {}) is not on the nav mesh; it stands still", name(),
                      at.x, at.y, at.z);
        warnedPlace_ = true;
        written_ = at;
        return false;
    }
    warnedPlace_ = false;
    corridor_->path.reset(ref, onMesh);
    written_ = at;
    if (hasDestination_)
        plan();
    return true;
}

// Needs a mesh and a placed corridor, which place() provides. Without any polygon path the agent
// keeps its destination but has no path to follow.
bool NavMeshAgent::plan() {
    NavMeshWorld::Detour& d = *world().system<NavMeshWorld>()->detour();
    d.complete(); // the path may lead anywhere
    float target[3] = {destination_.x, destination_.y, destination_.z};
    float end[3];
    dtPolyRef endRef = d.nearest(target, end);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtPolyRef startRef = corridor_->path.getFirstPoly();
    if (endRef && startRef)
        d.query->findPath(startRef, endRef, corridor_->path.getPos(), end, &d.filter, polys, &count,
                          kMaxPathPolys);
    if (count == 0) {
        hasPath_ = false;
        return false;
    }
    if (polys[count - 1] != endRef) // out of reach: go as near as the mesh allows
        d.query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    // The corridor takes the polygons together with an end point that lies on the last of them,
    // which is why a partial path moves the end first.
    corridor_->path.setCorridor(end, polys, count);
    hasPath_ = true;
    // A straight-line estimate until steer() measures along the corners.
    remaining_ = glm::length(vec(end) - vec(corridor_->path.getPos()));
    return true;
}

bool NavMeshAgent::setDestination(Vec3 target) {
    auto* nav = world().system<NavMeshWorld>();
    NavMeshWorld::Detour* detour = nav ? nav->detour() : nullptr;
    float p[3] = {target.x, target.y, target.z};
    float onMesh[3];
    if (!detour || !finite(target) || !detour->nearest(p, onMesh)) {
        if (!warnedDestination_)
            log::warn("NavMeshAgent on '{}': destination ({}, {}, {}) is {}; the agent keeps its path",
                      name(), target.x, target.y, target.z,
                      detour ? "off the nav mesh" : "unreachable without a nav mesh");
        warnedDestination_ = true;
        return false;
    }
    warnedDestination_ = false;
    // Keeps the snapped point, not the one asked for.
    destination_ = vec(onMesh);
    hasDestination_ = true;
    // The destination stays accepted even when placing fails; update() tries again each frame.
    if (place())
        plan();
    return true;
}

bool NavMeshAgent::warp(Vec3 position) {
    auto* nav = world().system<NavMeshWorld>();
    std::optional<Vec3> onMesh = nav ? nav->nearestPoint(position) : std::nullopt;
    if (!onMesh) {
        log::warn("NavMeshAgent on '{}' cannot warp to ({}, {}, {}): it is not on the nav mesh", name(),
                  position.x, position.y, position.z);
        return false;
    }
    resetPath();
    written_ = *onMesh + Vec3(0.0f, baseOffset, 0.0f);
    transform().setPosition(written_);
    // Forces a fresh search: written_ already equals the new position, so place() would see no
    // move.
    corridor_->placed = false;
    return place();
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    hasPath_ = false;
    remaining_ = 0.0f;
    velocity_ = Vec3(0.0f);
    // Shrinks the corridor to the polygon underfoot, so the agent stays placed.
    if (corridor_->placed)
        corridor_->path.reset(corridor_->path.getFirstPoly(), corridor_->path.getPos());
}

void NavMeshAgent::onEnable() {
    corridor_->placed = false;
}

void NavMeshAgent::onDisable() {
    resetPath();
}

void NavMeshAgent::update() {
    // Standing still needs no mesh: the agent takes its place when it is given a destination, so the mesh
    // of a scene whose agents never set out is never built.
    if (!hasDestination_) {
        velocity_ = Vec3(0.0f);
        return;
    }
    if (!place())
        return;
    float dt = world().deltaTime();
    // The path survives a stop, but speed is lost and builds up again from zero.
    if (isStopped || !hasPath_ || dt <= 0.0f) {
        velocity_ = Vec3(0.0f);
        return;
    }
    steer(dt);
}

void NavMeshAgent::steer(float dt) {
    NavMeshWorld::Detour& d = *world().system<NavMeshWorld>()->detour();
    float corners[3 * kMaxCorners];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = corridor_->path.findCorners(corners, flags, refs, kMaxCorners, d.query, &d.filter);
    Vec3 pos = vec(corridor_->path.getPos());
    remaining_ = 0.0f;
    Vec3 from = pos;
    for (int i = 0; i < n; ++i) {
        remaining_ += glm::length(vec(&corners[3 * i]) - from);
        from = vec(&corners[3 * i]);
    }
    // When the corners end before the path does, the rest is counted as one straight line to the
    // target.
    if (n > 0 && !(flags[n - 1] & DT_STRAIGHTPATH_END))
        remaining_ += glm::length(vec(corridor_->path.getTarget()) - from);
    // This distance limits the speed: at acceleration 8, 0.25 m left allows 2 m/s, while 1 m would
    // allow 4 and is capped by a speed of 3.5.
    float left = remaining_ - std::max(stoppingDistance, 0.0f);
    if (n == 0 || left <= kArrived || !(speed > 0.0f) || !(acceleration > 0.0f)) {
        velocity_ = Vec3(0.0f);
        return;
    }
    Vec3 toCorner = flat(vec(corners) - pos);
    float cornerDistance = glm::length(toCorner);
    Vec3 heading = cornerDistance > 0.0f ? toCorner / cornerDistance : Vec3(0.0f);
    // Brake in time to stop at the end of the path.
    float top = std::min(speed, std::sqrt(2.0f * acceleration * left));
    Vec3 change = heading * top - velocity_;
    // Limits the change of velocity as a vector, so turning costs acceleration too: at 8 and a
    // 0.02 s frame, at most 0.16 m/s.
    float most = acceleration * dt;
    if (glm::length(change) > most)
        change *= most / glm::length(change);
    velocity_ += change;
    Vec3 step = velocity_ * dt;
    if (glm::length(step) > cornerDistance)
        step = toCorner; // do not cut past a corner
    Vec3 next = pos + step;
    float target[3] = {next.x, next.y, next.z};
    // The corridor keeps the move on the mesh and may stop short of the target, so the position is
    // read back.
    corridor_->path.movePosition(target, d.query, &d.filter);
    Vec3 now = vec(corridor_->path.getPos());
    float h = now.y;
    if (dtStatusSucceed(d.query->getPolyHeight(corridor_->path.getFirstPoly(), corridor_->path.getPos(), &h)))
        now.y = h;
    // Must match what the transform gets, or the next place() would take this step for an outside
    // move and replan.
    written_ = now + Vec3(0.0f, baseOffset, 0.0f);
    transform().setPosition(written_);
    turnTowards(velocity_, dt);
}

void NavMeshAgent::turnTowards(Vec3 direction, float dt) {
    Vec3 f = flat(direction);
    if (glm::length(f) < 1e-4f || !std::isfinite(angularSpeed))
        return;
    Vec3 e = transform().eulerAngles();
    float want = glm::degrees(std::atan2(f.x, f.z));
    // Takes the short way round: from 350 to 10 degrees the raw difference is -340, which becomes
    // 20.
    float delta = std::remainder(want - e.y, 360.0f);
    float most = std::max(angularSpeed, 0.0f) * dt;
    float yaw = e.y + std::clamp(delta, -most, most);
    transform().setRotation(quatFromEuler(Vec3(e.x, yaw, e.z)));
}

} // namespace ks
