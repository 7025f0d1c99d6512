#pragma once
// NavMeshWorld: the navigation service. It builds one nav mesh from the scene's walkable surfaces and
// answers path queries for the agents and for game code. The surfaces are gathered when the scene loads
// (or a surface comes or goes), but the mesh is built in tiles, each only when a query first reaches it:
// a scene whose agents never set out pays nothing for its roads, and one whose agents only stand somewhere
// pays for the ground round them.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace ks {

struct NavGeometry;

/// How the nav mesh is built: the voxel grid and the size of the agents it is made for (metres, degrees).
struct NavBuildSettings {
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float maxClimb = 0.9f;
    float maxSlope = 45.0f;
    /// How far from a point (each way, per axis) a query looks for the mesh.
    Vec3 searchExtents{2.0f, 4.0f, 2.0f};
};

/// A path over the nav mesh: its corner points from start to end, metres.
struct NavPath {
    std::vector<Vec3> corners;
    /// False when the end could not be reached and the path stops at the nearest point to it.
    bool complete = false;
};

class NavMeshWorld : public WorldSystem {
public:
    struct Detour;

    explicit NavMeshWorld(NavBuildSettings settings = {});
    ~NavMeshWorld() override;

    /// Takes the active NavMeshSurface components as the mesh's ground from now on (the mesh itself is
    /// built at the first query); agents re-place themselves.
    void rebuild(World& world);
    /// Asks for a rebuild at the start of the next frame: a surface came or went after the scene
    /// loaded (a template with its own road was placed or removed).
    void markStale() { stale_ = true; }
    /// Whether a rebuild is waiting for the next frame.
    bool stale() const { return stale_; }
    /// Whether a mesh with at least one polygon exists (building all of it when it is due).
    bool ready() const;
    /// Counts the builds, so agents know when their place on the mesh is stale.
    int generation() const { return generation_; }
    const NavBuildSettings& settings() const { return settings_; }

    /// The nearest point on the mesh within the search extents of `point`, or nullopt.
    std::optional<Vec3> nearestPoint(Vec3 point) const;
    /// A path from `from` to `to`; no corners when either end is off the mesh.
    NavPath findPath(Vec3 from, Vec3 to) const;

    void beginFrame(World& world) override;
    void sceneLoaded(World& world) override;
    void sceneUnloaded(World& world) override;

    /// The Detour objects, for the agents (engine_nav only); builds the mesh when it is due.
    Detour* detour() const;

private:
    NavBuildSettings settings_;
    /// The ground gathered at the last rebuild while its mesh is not built yet.
    mutable std::unique_ptr<NavGeometry> due_;
    mutable std::unique_ptr<Detour> detour_;
    int generation_ = 0;
    bool stale_ = false;
};

} // namespace ks
