#include "engine/nav/nav_tile_cache.h"

#include <algorithm>

namespace ks {

namespace {

// Distinct tiles kept: a road's straight, its ends and a few junctions. Each is a few tens of kilobytes.
constexpr size_t kKeptTiles = 8;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    return (hash ^ word) * 1099511628211ull;
}

} // namespace

RecastData::~RecastData() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
}

SpanPrint SpanPrint::of(const rcHeightfield& solid) {
    static_assert(RC_SPAN_HEIGHT_BITS == 13, "a span's floor, ceiling and area fill the low 32 bits");
    SpanPrint p;
    p.width = solid.width;
    p.height = solid.height;
    p.hash = 1469598103934665603ull;
    const int cells = solid.width * solid.height;
    for (int cell = 0; cell < cells; ++cell)
        for (const rcSpan* s = solid.spans[cell]; s; s = s->next) {
            std::uint64_t word = (static_cast<std::uint64_t>(cell) << 32) | (std::uint64_t{s->smin} << 19) |
                                 (std::uint64_t{s->smax} << 6) | s->area;
            p.spans.push_back(word);
            p.hash = mixed(p.hash, word);
        }
    return p;
}

bool SpanPrint::operator==(const SpanPrint& other) const {
    return hash == other.hash && width == other.width && height == other.height && spans == other.spans;
}

NavTileCache::NavTileCache(int borderSize, int walkableHeight)
    : borderSize_(borderSize), walkableHeight_(walkableHeight) {}

RecastData* NavTileCache::find(const SpanPrint& print, const rcHeightfield& solid) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.print == print; });
    if (it == entries_.end())
        return nullptr;
    place(*it->built, solid);
    return it->built.get();
}

RecastData* NavTileCache::keep(SpanPrint print, std::unique_ptr<RecastData> built) {
    if (!placedAsRecastDoes(*built)) {
        passing_ = std::move(built);
        return passing_.get();
    }
    // The voxels are in the print now, and a later tile brings its own.
    rcFreeHeightField(built->solid);
    built->solid = nullptr;
    rcFreeContourSet(built->contours);
    built->contours = nullptr;
    if (entries_.size() == kKeptTiles)
        entries_.pop_front();
    entries_.push_back({std::move(print), std::move(built)});
    return entries_.back().built.get();
}

NavTileCache::Bounds NavTileCache::boundsFor(const rcHeightfield& solid) const {
    Bounds b;
    // As rcBuildCompactHeightfield does: the heightfield's bounds, raised by the agents' height.
    rcVcopy(b.compactMin, solid.bmin);
    rcVcopy(b.compactMax, solid.bmax);
    b.compactMax[1] += static_cast<float>(walkableHeight_) * solid.ch;
    // As rcBuildContours does, and rcBuildPolyMesh copies: the border cut off round the tile.
    const float pad = static_cast<float>(borderSize_) * solid.cs;
    rcVcopy(b.polysMin, b.compactMin);
    rcVcopy(b.polysMax, b.compactMax);
    b.polysMin[0] += pad;
    b.polysMin[2] += pad;
    b.polysMax[0] -= pad;
    b.polysMax[2] -= pad;
    return b;
}

void NavTileCache::place(RecastData& built, const rcHeightfield& solid) const {
    Bounds b = boundsFor(solid);
    rcVcopy(built.compact->bmin, b.compactMin);
    rcVcopy(built.compact->bmax, b.compactMax);
    rcVcopy(built.polys->bmin, b.polysMin);
    rcVcopy(built.polys->bmax, b.polysMax);
}

bool NavTileCache::placedAsRecastDoes(const RecastData& built) const {
    // Built from scratch, the data holds Recast's own bounds: this cache must give the same ones.
    Bounds b = boundsFor(*built.solid);
    return std::equal(b.compactMin, b.compactMin + 3, built.compact->bmin) &&
           std::equal(b.compactMax, b.compactMax + 3, built.compact->bmax) &&
           std::equal(b.polysMin, b.polysMin + 3, built.polys->bmin) &&
           std::equal(b.polysMax, b.polysMax + 3, built.polys->bmax);
}

} // namespace ks
