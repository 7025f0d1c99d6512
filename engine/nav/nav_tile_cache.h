#pragma once
// Internal to engine_nav: the tiles built so far, kept by the voxels they started from. Two tiles whose
// triangles voxelise into the same spans build into the same polygons, cell for cell, wherever they lie,
// so a road that repeats itself tile after tile runs Recast's filtering, regions and contours once. Only
// the bounds in world space differ; they are set for the new tile exactly as Recast would set them.
#include <Recast.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace ks {

/// Owns the intermediate Recast data of one tile's build up to its polygons (the detail mesh is each tile's
/// own, built where the tile lies).
struct RecastData {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    RecastData() = default;
    RecastData(const RecastData&) = delete;
    RecastData& operator=(const RecastData&) = delete;
    ~RecastData();
};

/// Every span of a voxelised tile, column by column: its cell, floor, ceiling and area in one word.
struct SpanPrint {
    int width = 0;
    int height = 0;
    std::vector<std::uint64_t> spans;
    std::uint64_t hash = 0;

    static SpanPrint of(const rcHeightfield& solid);
    bool operator==(const SpanPrint& other) const;
};

class NavTileCache {
public:
    /// The settings of the builds it keeps that set their bounds: the border and the agents' height, cells.
    NavTileCache(int borderSize, int walkableHeight);

    /// A kept build from the same spans, moved to the bounds of `solid` (voxelised for the new tile), or
    /// null. Its compact heightfield and polygons are the new tile's; its detail mesh is still to build.
    RecastData* find(const SpanPrint& print, const rcHeightfield& solid);
    /// Keeps `built` (filtered, compacted and polygonised from the spans `print`), oldest out when full;
    /// returns it. A build whose bounds are not what this cache would give it is used once, not kept.
    RecastData* keep(SpanPrint print, std::unique_ptr<RecastData> built);

private:
    struct Entry {
        SpanPrint print;
        std::unique_ptr<RecastData> built;
    };
    /// The world bounds of a tile's compact heightfield and polygons, from its voxels' own.
    struct Bounds {
        float compactMin[3], compactMax[3], polysMin[3], polysMax[3];
    };
    Bounds boundsFor(const rcHeightfield& solid) const;
    void place(RecastData& built, const rcHeightfield& solid) const;
    bool placedAsRecastDoes(const RecastData& built) const;

    int borderSize_;
    int walkableHeight_;
    std::deque<Entry> entries_;
    /// A build used once because it could not be kept.
    std::unique_ptr<RecastData> passing_;
};

} // namespace ks
