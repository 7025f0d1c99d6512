#pragma once
// The primitive meshes: each centred on its own origin, sizes in metres, one submesh.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace ks::primitives {

/// A box of `size`, four vertices per face so every face has flat normals.
std::shared_ptr<Mesh> box(Vec3 size = Vec3(1, 1, 1));
/// A cylinder along y, with caps; `segments` around (at least 3).
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
/// A sphere; `segments` around (at least 3) and `rings` from pole to pole (at least 2).
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// A capsule along y of total `height` (at least 2 x radius); `rings` per half sphere (at least 1).
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
/// A flat grid in the xz plane facing +y, `cells` squares along each side (at least 1).
std::shared_ptr<Mesh> plane(Vec2 size = Vec2(10, 10), int cells = 10);
/// A single square in the xy plane facing -z (towards an unrotated camera behind it).
std::shared_ptr<Mesh> quad(Vec2 size = Vec2(1, 1));

} // namespace ks::primitives
