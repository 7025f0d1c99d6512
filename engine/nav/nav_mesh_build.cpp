// Building the nav mesh: Recast voxelises the walkable triangles into polygons, Detour makes them queryable.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/nav/nav_detour.h"

namespace ks {

namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kVertsPerPoly = 6;
// One mesh tile: polygon corners are stored as 16-bit cell numbers, and the grid is held in memory whole.
constexpr int kMaxCellsPerSide = 8000;
constexpr long long kMaxCells = 16'000'000;

/// Owns the intermediate Recast data of one build.
struct RecastData {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    RecastData() = default;
    RecastData(const RecastData&) = delete;
    RecastData& operator=(const RecastData&) = delete;
    ~RecastData() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig configFor(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    int vertexCount = static_cast<int>(g.vertices.size() / 3);
    rcCalcBounds(g.vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Room above the ground for the agents' height.
    cfg.bmax[1] += s.agentHeight;
    float across = (cfg.bmax[0] - cfg.bmin[0]) / cfg.cs;
    float along = (cfg.bmax[2] - cfg.bmin[2]) / cfg.cs;
    if (across < kMaxCellsPerSide && along < kMaxCellsPerSide)
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    else
        cfg.width = cfg.height = -1; // too big to count in cells
    return cfg;
}

bool voxelise(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, RecastData& r) {
    int vertexCount = static_cast<int>(g.vertices.size() / 3);
    int triCount = static_cast<int>(g.triangles.size() / 3);
    if (!rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), vertexCount, g.triangles.data(),
                            triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, g.triangles.data(), areas.data(),
                              triCount, *r.solid, cfg.walkableClimb))
        return false;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact);
}

bool polygonise(rcContext& ctx, const rcConfig& cfg, RecastData& r) {
    return rcBuildDistanceField(&ctx, *r.compact) &&
           rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) &&
           rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) &&
           rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *r.detail);
}

std::unique_ptr<NavMeshWorld::Detour> toDetour(const rcConfig& cfg, const NavBuildSettings& s,
                                               RecastData& r) {
    rcPolyMesh& pm = *r.polys;
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = r.detail->meshes;
    params.detailVerts = r.detail->verts;
    params.detailVertsCount = r.detail->nverts;
    params.detailTris = r.detail->tris;
    params.detailTriCount = r.detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    auto detour = std::make_unique<NavMeshWorld::Detour>();
    detour->mesh = dtAllocNavMesh();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data); // a mesh that failed to take the tile does not own it
        return nullptr;
    }
    detour->query = dtAllocNavMeshQuery();
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, 4096)))
        return nullptr;
    detour->filter.setIncludeFlags(kWalkableFlag);
    detour->filter.setExcludeFlags(0);
    detour->extents[0] = s.searchExtents.x;
    detour->extents[1] = s.searchExtents.y;
    detour->extents[2] = s.searchExtents.z;
    return detour;
}

bool usable(const NavBuildSettings& s) {
    for (float v : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.maxClimb, s.maxSlope})
        if (!std::isfinite(v) || v < 0.0f)
            return false;
    return s.cellSize > 0.0f && s.cellHeight > 0.0f;
}

} // namespace

std::unique_ptr<NavMeshWorld::Detour> buildDetour(const NavGeometry& geometry,
                                                  const NavBuildSettings& settings) {
    if (geometry.triangles.empty())
        return nullptr;
    if (!usable(settings)) {
        log::warn("nav mesh settings are not usable (sizes must be positive numbers); no nav mesh built");
        return nullptr;
    }
    rcContext ctx(false);
    rcConfig cfg = configFor(geometry, settings);
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > kMaxCellsPerSide || cfg.height > kMaxCellsPerSide ||
        static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        log::error(
            "the walkable surfaces span {} x {} m, more than one nav mesh of {} m cells holds; none built",
            cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2], cfg.cs);
        return nullptr;
    }
    RecastData recast;
    if (!voxelise(ctx, geometry, cfg, recast) || !polygonise(ctx, cfg, recast)) {
        log::error("building the nav mesh failed ({} x {} cells); agents stay where they are", cfg.width,
                   cfg.height);
        return nullptr;
    }
    if (recast.polys->npolys == 0) {
        log::warn("the walkable surfaces leave no room for an agent; no nav mesh built");
        return nullptr;
    }
    auto detour = toDetour(cfg, settings, recast);
    if (!detour)
        log::error("the nav mesh of {} polygons could not be made queryable", recast.polys->npolys);
    return detour;
}

} // namespace ks
