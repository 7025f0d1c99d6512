#pragma once
// Internal to engine_nav: the Detour objects behind NavMeshWorld and NavMeshAgent.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_world.h"

namespace ks {

/// Longest path, in polygons, a query or an agent keeps.
inline constexpr int kMaxPathPolys = 512;

/// World-space walkable triangles gathered from the surfaces.
struct NavGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices each
};

/// The tiles of the mesh no query has reached yet, and what building them takes.
class NavTileBuilder;

/// The mesh is made of square tiles, each built when a query first reaches it: a nearest-point query
/// builds the tiles its search box covers, a path query every tile left (a path may lead anywhere).
/// Either sees exactly the polygons the whole mesh would give it.
struct NavMeshWorld::Detour {
    Detour();
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour();
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    float extents[3] = {2.0f, 4.0f, 2.0f};
    /// Polygons in the tiles built so far.
    int polygons = 0;
    /// Null once every tile is built.
    std::unique_ptr<NavTileBuilder> unbuilt;

    /// Builds the tiles the search extents round `p` reach.
    void reach(const float* p);
    /// Builds every tile left.
    void complete();

    /// The polygon nearest `p` and the point on it; 0 when there is none within the extents.
    dtPolyRef nearest(const float* p, float* onMesh) {
        reach(p);
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(p, extents, &filter, &ref, onMesh)))
            return 0;
        return ref;
    }

private:
    /// Drops the builder once the last tile is in (saying so when no tile had room for an agent).
    void finished();
};

/// Makes the Detour mesh and query over the triangles, its tiles left to build as queries reach them;
/// nullptr (logged) when the triangles or the settings cannot make a mesh.
std::unique_ptr<NavMeshWorld::Detour> buildDetour(NavGeometry geometry, const NavBuildSettings& settings);

} // namespace ks
