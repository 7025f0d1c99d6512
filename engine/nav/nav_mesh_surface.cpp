/*
 * Collects walkable triangles for one object and asks the nav service, when the world has one, for
 * a rebuild whenever the surface is enabled or disabled.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/core/world.h"
#include "engine/nav/nav_mesh_world.h"

namespace ks {

void NavMeshSurface::describe(Describe<NavMeshSurface>& d) {
    d.name("NavMeshSurface");
}

void NavMeshSurface::addRectangle(Vec3 centre, Vec2 size) {
    int base = static_cast<int>(vertices.size());
    Vec3 hx(0.5f * size.x, 0.0f, 0.0f);
    Vec3 hz(0.0f, 0.0f, 0.5f * size.y);
    vertices.insert(vertices.end(), {centre - hx - hz, centre + hx - hz, centre + hx + hz, centre - hx + hz});
    // For positive sizes both triangles face up: base, base + 2, base + 1 gives an upward normal.
    indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

void NavMeshSurface::onEnable() {
    changed();
}

void NavMeshSurface::onDisable() {
    changed();
}

void NavMeshSurface::changed() {
    // While a scene builds, its load builds the mesh once for all its surfaces.
    if (auto* nav = world().system<NavMeshWorld>())
        nav->markStale();
}

} // namespace ks
