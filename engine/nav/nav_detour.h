#pragma once
// Internal to engine_nav: the Detour objects behind NavMeshWorld and NavMeshAgent.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/nav/nav_mesh_world.h"

namespace ks {

/// Longest path, in polygons, a query or an agent keeps.
inline constexpr int kMaxPathPolys = 512;

struct NavMeshWorld::Detour {
    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    float extents[3] = {2.0f, 4.0f, 2.0f};

    /// The polygon nearest `p` and the point on it; 0 when there is none within the extents.
    dtPolyRef nearest(const float* p, float* onMesh) const {
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(p, extents, &filter, &ref, onMesh)))
            return 0;
        return ref;
    }
};

} // namespace ks

#include <memory>
#include <vector>

namespace ks {

/// World-space walkable triangles gathered from the surfaces.
struct NavGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices each
};

/// Voxelises the triangles and makes the Detour mesh and query; nullptr (logged) when nothing walkable
/// comes out or a stage fails.
std::unique_ptr<NavMeshWorld::Detour> buildDetour(const NavGeometry& geometry,
                                                  const NavBuildSettings& settings);

} // namespace ks
