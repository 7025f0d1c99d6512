/*
 * Gathers the triangles of enabled surfaces in world space and answers point and path queries from
 * the Detour mesh made of them. A rebuild only gathers: it leaves the triangles in due_ and drops
 * the old mesh, and the next call to detour() builds the new one. The queries go through detour(),
 * so they set off that build themselves, and they give an empty answer when there is no mesh.
 * generation_ goes up on each rebuild and unload, which marks places held on an earlier mesh as
 * out of date.
 */
#include "engine/nav/nav_mesh_world.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_detour.h"
#include "engine/nav/nav_mesh_surface.h"

namespace ks {

namespace {

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Adds a surface's triangles in world space, skipping (and reporting) broken ones. Only the points of
/// kept triangles go in, since every point widens the voxel grid. Triangles facing down are turned over:
/// the surface says they are ground.
void gather(const NavMeshSurface& surface, NavGeometry& out) {
    const int count = static_cast<int>(surface.vertices.size());
    Mat4 toWorld = surface.transform().localToWorld();
    std::vector<Vec3> world;
    world.reserve(surface.vertices.size());
    for (Vec3 v : surface.vertices)
        world.emplace_back(toWorld * Vec4(v, 1.0f));
    // Maps a surface vertex to its index in the output, -1 until a kept triangle first uses it.
    // Shared corners go in once: a rectangle's 6 indices add 4 points.
    std::vector<int> slot(surface.vertices.size(), -1);
    auto use = [&](int i) {
        if (slot[i] < 0) {
            slot[i] = static_cast<int>(out.vertices.size() / 3);
            out.vertices.insert(out.vertices.end(), {world[i].x, world[i].y, world[i].z});
        }
        return slot[i];
    };
    int skipped = 0;
    // Whole triangles only: with 8 indices, whole is 6 and the last 2 are reported as loose.
    size_t whole = surface.indices.size() - surface.indices.size() % 3;
    for (size_t i = 0; i < whole; i += 3) {
        int a = surface.indices[i], b = surface.indices[i + 1], c = surface.indices[i + 2];
        bool inRange = a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count;
        // The range test comes first, since world[] must not be read with a bad index.
        if (!inRange || !finite(world[a]) || !finite(world[b]) || !finite(world[c])) {
            ++skipped;
            continue;
        }
        // Recast counts a triangle as ground when (b - a) x (c - a) points up.
        if (glm::cross(world[b] - world[a], world[c] - world[a]).y < 0.0f)
            std::swap(b, c);
        out.triangles.insert(out.triangles.end(), {use(a), use(b), use(c)});
    }
    if (skipped > 0 || whole != surface.indices.size())
        log::warn(
            "NavMeshSurface on '{}': {} triangles with bad indices or points and {} loose indices left out",
            surface.object().name(), skipped, surface.indices.size() - whole);
}

} // namespace

NavMeshWorld::NavMeshWorld(NavBuildSettings settings) : settings_(settings) {}

NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::rebuild(World& world) {
    auto geometry = std::make_unique<NavGeometry>();
    for (NavMeshSurface* s : world.findAllOfType<NavMeshSurface>())
        if (s->enabled())
            gather(*s, *geometry);
    due_ = std::move(geometry);
    // The old mesh goes at once, so no query is answered from replaced ground. A rebuild that no
    // query follows costs only the gathering.
    detour_.reset();
    ++generation_;
    stale_ = false;
}

NavMeshWorld::Detour* NavMeshWorld::detour() const {
    // due_ is spent whatever buildDetour returns, so a build that gives no mesh is not tried again
    // before the next rebuild.
    if (due_) {
        detour_ = buildDetour(std::move(*due_), settings_);
        due_.reset();
    }
    return detour_.get();
}

void NavMeshWorld::beginFrame(World& world) {
    if (stale_)
        rebuild(world);
}

bool NavMeshWorld::ready() const {
    Detour* d = detour();
    if (!d)
        return false;
    d->complete();
    return d->polygons > 0;
}

std::optional<Vec3> NavMeshWorld::nearestPoint(Vec3 point) const {
    Detour* d = detour();
    if (!d || !finite(point))
        return std::nullopt;
    float p[3] = {point.x, point.y, point.z};
    float onMesh[3];
    if (!d->nearest(p, onMesh))
        return std::nullopt;
    return Vec3(onMesh[0], onMesh[1], onMesh[2]);
}

NavPath NavMeshWorld::findPath(Vec3 from, Vec3 to) const {
    NavPath path;
    Detour* d = detour();
    if (!d || !finite(from) || !finite(to))
        return path;
    d->complete(); // the path may lead anywhere
    float a[3] = {from.x, from.y, from.z};
    float b[3] = {to.x, to.y, to.z};
    float start[3], end[3];
    dtPolyRef startRef = d->nearest(a, start);
    dtPolyRef endRef = d->nearest(b, end);
    if (!startRef || !endRef)
        return path;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    dtStatus status =
        d->query->findPath(startRef, endRef, start, end, &d->filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0)
        return path;
    // The search stopped short of the end polygon, so the end moves to the closest point on the
    // last polygon reached and the corners stay within the path.
    if (polys[polyCount - 1] != endRef)
        d->query->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    d->query->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                               kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    path.complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    return path;
}

void NavMeshWorld::sceneLoaded(World& world) {
    rebuild(world);
}

void NavMeshWorld::sceneUnloaded(World&) {
    due_.reset();
    detour_.reset();
    // The surfaces that asked for a rebuild belong to the scene that is going, so the request goes
    // with them.
    stale_ = false;
    ++generation_;
}

} // namespace ks
