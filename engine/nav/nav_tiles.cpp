/*
 * Works out which tiles of the grid have to be built and which triangles each of them reads. For
 * each triangle, touchedTiles takes the rows and columns that its widened bounds cross, then tests
 * the triangle's real outline against the squares there. The test with the border fills a tile's
 * list; the test on the bare square decides whether the tile is built.
 */
#include "engine/nav/nav_tiles.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_detour.h"

namespace ks {

namespace {

/// A rectangle on the ground plane, metres.
struct Square {
    float minX, minZ, maxX, maxZ;
};

Square ownSquare(const NavTileGrid& grid, int column, int row) {
    float x = grid.originX + static_cast<float>(column) * grid.tileSize;
    float z = grid.originZ + static_cast<float>(row) * grid.tileSize;
    return {x, z, x + grid.tileSize, z + grid.tileSize};
}

Square widened(Square s, float by) {
    return {s.minX - by, s.minZ - by, s.maxX + by, s.maxZ + by};
}

/// Whether the triangle (x, z of its corners) and the square share a point, edges touching included.
/// The square's own axes are the caller's bounds test; the triangle's three edge normals remain.
bool overlaps(const float* const corner[3], const Square& s) {
    float centreX = 0.5f * (s.minX + s.maxX), centreZ = 0.5f * (s.minZ + s.maxZ);
    float halfX = 0.5f * (s.maxX - s.minX), halfZ = 0.5f * (s.maxZ - s.minZ);
    for (int i = 0; i < 3; ++i) {
        const float* u = corner[i];
        const float* v = corner[(i + 1) % 3];
        const float* w = corner[(i + 2) % 3];
        // The normal of edge u-v on the ground plane; u and v project to the same value, so the
        // triangle spans onEdge to opposite. With u (0, 0), v (0, 4) and w (3, 0) that is 0 to 12,
        // and a square over x 4 to 6 spans 16 to 24: apart.
        float nx = v[2] - u[2], nz = u[0] - v[0];
        float onEdge = nx * u[0] + nz * u[2];
        float opposite = nx * w[0] + nz * w[2];
        float centre = nx * centreX + nz * centreZ;
        float reach = std::fabs(nx) * halfX + std::fabs(nz) * halfZ;
        // Strict comparisons let touching edges count as shared. A zero-length edge has a zero
        // normal, which separates nothing.
        if (centre + reach < std::min(onEdge, opposite) || centre - reach > std::max(onEdge, opposite))
            return false;
    }
    return true;
}

/// The tiles of size `size` that the offsets from `from` to `to` cross, of `count` from offset 0.
NavTileGrid::Run runOver(float from, float to, float size, int count) {
    float first = std::floor(from / size), last = std::floor(to / size);
    if (!(first <= last) || last < 0.0f || first >= static_cast<float>(count)) // NaN falls here too
        return {};
    // Clamped while still float, so a far-off offset cannot overflow the int. With size 10 and
    // count 4, offsets -3 to 12 give tiles -1 to 1, cut to 0 to 1.
    return {static_cast<int>(std::max(first, 0.0f)),
            static_cast<int>(std::min(last, static_cast<float>(count - 1)))};
}

} // namespace

NavTileGrid::Run NavTileGrid::columnsOver(float from, float to) const {
    return runOver(from - originX, to - originX, tileSize, columns);
}

NavTileGrid::Run NavTileGrid::rowsOver(float from, float to) const {
    return runOver(from - originZ, to - originZ, tileSize, rows);
}

std::vector<NavTile> touchedTiles(const NavGeometry& geometry, const NavTileGrid& grid) {
    const auto cells = static_cast<size_t>(grid.columns * grid.rows);
    std::vector<std::vector<int>> reaching(cells);
    std::vector<bool> touched(cells, false);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    for (int t = 0; t < triangleCount; ++t) {
        const float* corner[3];
        for (int k = 0; k < 3; ++k)
            corner[k] = &geometry.vertices[3 * static_cast<size_t>(geometry.triangles[3 * t + k])];
        auto [minX, maxX] = std::minmax({corner[0][0], corner[1][0], corner[2][0]});
        auto [minZ, maxZ] = std::minmax({corner[0][2], corner[1][2], corner[2][2]});
        // Widening the triangle's bounds by the border finds the same tiles as widening each tile
        // would, and serves as the bounds test that overlaps leaves to its caller.
        NavTileGrid::Run rows = grid.rowsOver(minZ - grid.border, maxZ + grid.border);
        NavTileGrid::Run columns = grid.columnsOver(minX - grid.border, maxX + grid.border);
        for (int r = rows.first; r <= rows.last; ++r)
            for (int c = columns.first; c <= columns.last; ++c) {
                Square own = ownSquare(grid, c, r);
                if (!overlaps(corner, widened(own, grid.border)))
                    continue;
                auto i = static_cast<size_t>(grid.cell(c, r));
                reaching[i].push_back(t);
                // With tiles of 10 and a border of 1, a triangle from x 10.5 to 12 is listed by
                // the tile over 0 to 10 but does not touch it; that tile is built only if another
                // triangle does.
                bool inBounds = minX <= own.maxX && maxX >= own.minX && minZ <= own.maxZ && maxZ >= own.minZ;
                if (!touched[i] && inBounds && overlaps(corner, own))
                    touched[i] = true;
            }
    }
    std::vector<NavTile> tiles;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            if (auto i = static_cast<size_t>(grid.cell(c, r)); touched[i])
                tiles.push_back({c, r, std::move(reaching[i])});
    return tiles;
}

} // namespace ks
