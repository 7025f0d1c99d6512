// Building the nav mesh: Recast voxelises the walkable triangles into polygons tile by tile, each tile when
// a query first reaches it, and Detour makes them queryable.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/nav/nav_detour.h"
#include "engine/nav/nav_tile_cache.h"
#include "engine/nav/nav_tiles.h"

namespace ks {

namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kVertsPerPoly = 6;
// The mesh is built in square tiles of this many cells a side, and only where the ground is: a long road
// in a wide, mostly empty box voxelises its own tiles, not the whole box. Small tiles waste little on
// narrow roads, but each pays a border, and a path search crosses more polygons where tiles cut them.
constexpr int kTileCells = 48;
// The whole box stays bounded: the tile index and a tile's references into it must fit Detour's 32-bit
// polygon references, and single-precision corners stay within a fraction of a cell.
constexpr int kMaxCellsPerSide = 8000;
constexpr long long kMaxCells = 16'000'000;

/// The settings every tile shares, with the bounds and cell counts of the whole ground.
rcConfig configFor(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // A tile's side already bounds its walls' edges; cutting them shorter only adds polygons to search.
    cfg.maxEdgeLen = kTileCells;
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    cfg.tileSize = kTileCells;
    // Wide enough that erosion and region edges near a tile's side see its neighbour's ground.
    cfg.borderSize = cfg.walkableRadius + 3;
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

NavTileGrid tileGrid(const rcConfig& whole) {
    NavTileGrid grid;
    grid.originX = whole.bmin[0];
    grid.originZ = whole.bmin[2];
    grid.tileSize = static_cast<float>(whole.tileSize) * whole.cs;
    grid.border = static_cast<float>(whole.borderSize) * whole.cs;
    grid.columns = (whole.width + whole.tileSize - 1) / whole.tileSize;
    grid.rows = (whole.height + whole.tileSize - 1) / whole.tileSize;
    return grid;
}

/// The grid of one tile: its own square and the border round it, in cells of the whole grid.
rcConfig tileConfig(const rcConfig& whole, const NavTile& tile) {
    rcConfig cfg = whole;
    const float size = static_cast<float>(whole.tileSize) * whole.cs;
    const float pad = static_cast<float>(whole.borderSize) * whole.cs;
    cfg.width = cfg.height = whole.tileSize + 2 * whole.borderSize;
    cfg.bmin[0] = whole.bmin[0] + static_cast<float>(tile.column) * size - pad;
    cfg.bmin[2] = whole.bmin[2] + static_cast<float>(tile.row) * size - pad;
    cfg.bmax[0] = whole.bmin[0] + static_cast<float>(tile.column + 1) * size + pad;
    cfg.bmax[2] = whole.bmin[2] + static_cast<float>(tile.row + 1) * size + pad;
    return cfg;
}

bool rasterise(rcContext& ctx, const NavGeometry& g, const std::vector<unsigned char>& areas,
               const NavTile& tile, const rcConfig& cfg, rcHeightfield& solid) {
    if (!rcCreateHeightfield(&ctx, solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    std::vector<int> triangles;
    std::vector<unsigned char> tileAreas;
    triangles.reserve(3 * tile.triangles.size());
    tileAreas.reserve(tile.triangles.size());
    for (int t : tile.triangles) {
        triangles.insert(triangles.end(), &g.triangles[3 * static_cast<size_t>(t)],
                         &g.triangles[3 * static_cast<size_t>(t) + 3]);
        tileAreas.push_back(areas[static_cast<size_t>(t)]);
    }
    return rcRasterizeTriangles(&ctx, g.vertices.data(), static_cast<int>(g.vertices.size() / 3),
                                triangles.data(), tileAreas.data(), static_cast<int>(tileAreas.size()), solid,
                                cfg.walkableClimb);
}

/// From the tile's voxels to its polygons, each step a function of the voxels and the settings alone.
bool polygonise(rcContext& ctx, const rcConfig& cfg, RecastData& r) {
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) &&
           rcBuildDistanceField(&ctx, *r.compact) &&
           rcBuildRegions(&ctx, *r.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) &&
           rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys);
}

/// The tile's polygons as Detour data, or null when Detour refuses them.
unsigned char* tileData(const rcConfig& cfg, const NavBuildSettings& s, const NavTile& tile, rcPolyMesh& pm,
                        const rcPolyMeshDetail& detail, int& size) {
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
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    params.tileX = tile.column;
    params.tileY = tile.row;
    // The poly mesh's bounds are the tile's own square: the contours left the border out.
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    return dtCreateNavMeshData(&params, &data, &size) ? data : nullptr;
}

/// How many polygons one tile may hold: a polygon reference has 22 bits for the tile and the polygon
/// (the other 10 tell stale references apart), and the tiles take what their count needs.
int polygonsPerTile(int tiles) {
    int tileBits = 0;
    while ((1 << tileBits) < tiles)
        ++tileBits;
    return 1 << std::max(22 - tileBits, 0);
}

bool usable(const NavBuildSettings& s) {
    for (float v : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.maxClimb, s.maxSlope})
        if (!std::isfinite(v) || v < 0.0f)
            return false;
    return s.cellSize > 0.0f && s.cellHeight > 0.0f;
}

} // namespace

class NavTileBuilder {
public:
    NavTileBuilder(NavGeometry geometry, const rcConfig& whole, const NavBuildSettings& settings)
        : geometry_(std::move(geometry)), whole_(whole), settings_(settings), grid_(tileGrid(whole)),
          cache_(whole.borderSize, whole.walkableHeight) {
        rcContext ctx(false);
        const int triangleCount = static_cast<int>(geometry_.triangles.size() / 3);
        areas_.assign(static_cast<size_t>(triangleCount), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, whole_.walkableSlopeAngle, geometry_.vertices.data(),
                                static_cast<int>(geometry_.vertices.size() / 3), geometry_.triangles.data(),
                                triangleCount, areas_.data());
        tiles_ = touchedTiles(geometry_, grid_);
        slot_.assign(static_cast<size_t>(grid_.columns * grid_.rows), -1);
        for (size_t i = 0; i < tiles_.size(); ++i)
            slot_[static_cast<size_t>(grid_.cell(tiles_[i].column, tiles_[i].row))] = static_cast<int>(i);
        left_ = static_cast<int>(tiles_.size());
        polygonLimit_ = polygonsPerTile(left_);
    }

    const NavTileGrid& grid() const { return grid_; }
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    int polygonLimit() const { return polygonLimit_; }
    bool done() const { return left_ == 0; }

    /// Builds the tile at (column, row) into the mesh unless it has no ground or is built already.
    void build(int column, int row, NavMeshWorld::Detour& d) {
        int& slot = slot_[static_cast<size_t>(grid_.cell(column, row))];
        if (slot < 0)
            return;
        NavTile& tile = tiles_[static_cast<size_t>(slot)];
        slot = -1;
        --left_;
        add(tile, d);
        tile.triangles = {};
    }

    void buildAll(NavMeshWorld::Detour& d) {
        for (const NavTile& tile : tiles_)
            build(tile.column, tile.row, d);
    }

private:
    /// Voxelises the tile and adds its polygons to the mesh; a tile that fails is left out, logged.
    void add(const NavTile& tile, NavMeshWorld::Detour& d) {
        rcContext ctx(false);
        rcConfig cfg = tileConfig(whole_, tile);
        RecastData* built = polygons(ctx, tile, cfg);
        std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                              rcFreePolyMeshDetail);
        if (!built || !detail ||
            !rcBuildPolyMeshDetail(&ctx, *built->polys, *built->compact, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *detail)) {
            log::error("building the nav mesh failed ({} x {} cells, the tile at x {} z {}); agents keep off "
                       "its ground",
                       cfg.width, cfg.height, cfg.bmin[0], cfg.bmin[2]);
            return;
        }
        addPolygons(tile, cfg, *built->polys, *detail, d);
    }

    /// The tile's polygons and compact heightfield, built or taken from a tile of the same voxels; null
    /// when Recast fails.
    RecastData* polygons(rcContext& ctx, const NavTile& tile, const rcConfig& cfg) {
        auto recast = std::make_unique<RecastData>();
        if (!rasterise(ctx, geometry_, areas_, tile, cfg, *recast->solid))
            return nullptr;
        SpanPrint print = SpanPrint::of(*recast->solid);
        if (RecastData* same = cache_.find(print, *recast->solid))
            return same;
        if (!polygonise(ctx, cfg, *recast))
            return nullptr;
        return cache_.keep(std::move(print), std::move(recast));
    }

    void addPolygons(const NavTile& tile, const rcConfig& cfg, rcPolyMesh& polys,
                     const rcPolyMeshDetail& detail, NavMeshWorld::Detour& d) {
        const int count = polys.npolys;
        if (count == 0)
            return;
        if (count > polygonLimit_) {
            log::error(
                "the nav mesh tile at x {} z {} holds {} polygons, more than the {} a tile of this mesh "
                "can; it is left out",
                cfg.bmin[0], cfg.bmin[2], count, polygonLimit_);
            return;
        }
        int size = 0;
        unsigned char* data = tileData(cfg, settings_, tile, polys, detail, size);
        if (!data || dtStatusFailed(d.mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data); // a mesh that did not take the tile does not own it
            log::error("the nav mesh tile at x {} z {} of {} polygons could not be made queryable",
                       cfg.bmin[0], cfg.bmin[2], count);
            return;
        }
        d.polygons += count;
    }

    NavGeometry geometry_;
    rcConfig whole_;
    NavBuildSettings settings_;
    NavTileGrid grid_;
    /// Per triangle: walkable or not, by its slope.
    std::vector<unsigned char> areas_;
    /// The tiles the ground touches, row by row.
    std::vector<NavTile> tiles_;
    /// Per grid cell: the tile waiting to be built there, or -1.
    std::vector<int> slot_;
    int left_ = 0;
    int polygonLimit_ = 0;
    NavTileCache cache_;
};

NavMeshWorld::Detour::Detour() = default;

NavMeshWorld::Detour::~Detour() {
    unbuilt.reset();
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

void NavMeshWorld::Detour::reach(const float* p) {
    if (!unbuilt)
        return;
    const NavTileGrid& grid = unbuilt->grid();
    NavTileGrid::Run rows = grid.rowsOver(p[2] - extents[2], p[2] + extents[2]);
    NavTileGrid::Run columns = grid.columnsOver(p[0] - extents[0], p[0] + extents[0]);
    for (int r = rows.first; r <= rows.last; ++r)
        for (int c = columns.first; c <= columns.last; ++c)
            unbuilt->build(c, r, *this);
    if (unbuilt->done())
        finished();
}

void NavMeshWorld::Detour::complete() {
    if (!unbuilt)
        return;
    unbuilt->buildAll(*this);
    finished();
}

void NavMeshWorld::Detour::finished() {
    if (polygons == 0)
        log::warn("the walkable surfaces leave no room for an agent; no nav mesh built");
    unbuilt.reset();
}

std::unique_ptr<NavMeshWorld::Detour> buildDetour(NavGeometry geometry, const NavBuildSettings& settings) {
    if (geometry.triangles.empty())
        return nullptr;
    if (!usable(settings)) {
        log::warn("nav mesh settings are not usable (sizes must be positive numbers); no nav mesh built");
        return nullptr;
    }
    rcConfig cfg = configFor(geometry, settings);
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > kMaxCellsPerSide || cfg.height > kMaxCellsPerSide ||
        static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        log::error(
            "the walkable surfaces span {} x {} m, more than one nav mesh of {} m cells holds; none built",
            cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2], cfg.cs);
        return nullptr;
    }
    auto builder = std::make_unique<NavTileBuilder>(std::move(geometry), cfg, settings);
    dtNavMeshParams params{};
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = params.tileHeight = builder->grid().tileSize;
    params.maxTiles = builder->tileCount();
    params.maxPolys = builder->polygonLimit();
    auto detour = std::make_unique<NavMeshWorld::Detour>();
    detour->mesh = dtAllocNavMesh();
    detour->query = dtAllocNavMeshQuery();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(&params)) || !detour->query ||
        dtStatusFailed(detour->query->init(detour->mesh, 4096))) {
        log::error("the nav mesh of {} tiles could not be made queryable", params.maxTiles);
        return nullptr;
    }
    detour->filter.setIncludeFlags(kWalkableFlag);
    detour->filter.setExcludeFlags(0);
    detour->extents[0] = settings.searchExtents.x;
    detour->extents[1] = settings.searchExtents.y;
    detour->extents[2] = settings.searchExtents.z;
    detour->unbuilt = std::move(builder);
    return detour;
}

} // namespace ks
