#pragma once
// Internal to engine_nav: the square tiles a nav mesh is built in, and which of them the walkable
// triangles reach. Only those are built: the empty stretches of a wide, sparse road network cost nothing.
#include <vector>

namespace ks {

struct NavGeometry;

/// The grid of tiles over the ground plane (x, z), metres.
struct NavTileGrid {
    float originX = 0.0f;
    float originZ = 0.0f;
    /// Side of one tile.
    float tileSize = 1.0f;
    /// How far past its own square a tile reads triangles, so that its edges join its neighbours'.
    float border = 0.0f;
    int columns = 0;
    int rows = 0;

    /// First and last of a run of columns or rows; empty when `first > last`.
    struct Run {
        int first = 0;
        int last = -1;
    };
    /// The columns that x from `from` to `to` crosses, and the rows that z does, within the grid.
    Run columnsOver(float from, float to) const;
    Run rowsOver(float from, float to) const;
    /// Where a tile sits in a row-by-row list of the grid's tiles.
    int cell(int column, int row) const { return row * columns + column; }
};

/// One tile to build: its place in the grid and the triangles (indices into the geometry's triangle
/// list, not vertex indices) that reach into its square widened by the border.
struct NavTile {
    int column = 0;
    int row = 0;
    std::vector<int> triangles;
};

/// The tiles whose own square a triangle touches, row by row; each lists every triangle it needs.
std::vector<NavTile> touchedTiles(const NavGeometry& geometry, const NavTileGrid& grid);

} // namespace ks
