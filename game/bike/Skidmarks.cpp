/*
 * Lays tyre marks on the ground and draws them as strips of quads in one mesh. A caller passes
 * each contact point to addSkidMark together with the id it got back last time, which links the
 * marks into a strip. Marks sit in a fixed-size store where new ones replace the oldest, and ids
 * keep counting up so that stale ones can be recognised. Adding a mark only sets a flag;
 * lateUpdate then rebuilds the whole mesh once, however many marks came in. The renderer and mesh
 * made in awake must exist before start and any rebuild.
 */
#include "game/bike/Skidmarks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/bike/WheelSkidmarks.h"

namespace ks {

void Skidmarks::describe(Describe<Skidmarks>& d) {
    d.name("Skidmarks").field("skidmake", &Skidmarks::skidmake).field("shadow", &Skidmarks::shadow);
    d.field("maxMarks", &Skidmarks::maxMarks).field("markWidth", &Skidmarks::markWidth);
    d.field("groundOffset", &Skidmarks::groundOffset).field("minDistance", &Skidmarks::minDistance);
    d.method("testtt", &Skidmarks::testtt);
}

void Skidmarks::awake() {
    renderer_ = object().getComponent<MeshRenderer>();
    if (!renderer_)
        renderer_ = &object().addComponent<MeshRenderer>();
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "skidmarks";
    mesh_->dynamic = true;
    mesh_->submeshes.assign(1, {});
    renderer_->mesh = mesh_;
    renderer_->castShadows = false;
}

void Skidmarks::start() {
    // The saved setting replaces the field's value, and only 1 turns received shadows on.
    shadow = world().prefs().getInt("shadow");
    renderer_->receiveShadows = shadow == 1;
}

void Skidmarks::lateUpdate() {
    attachOnFirstPass();
    if (dirty_)
        rebuildMesh();
}

void Skidmarks::testtt() {
    attachEmitters();
    skidmake = true;
}

// Only the scene's own bikes get emitters this way; every later bike gets them through testtt.
void Skidmarks::attachOnFirstPass() {
    if (firstPassDone_)
        return;
    // The pass is spent even when skidmake is already set, for instance by an earlier testtt; in
    // that case nothing is attached here.
    firstPassDone_ = true;
    if (!skidmake)
        attachEmitters();
}

// A wheel that already carries an emitter keeps its one: a second would lay every mark twice.
void Skidmarks::attachEmitters() {
    for (WheelCollider* wheel : world().findAllOfType<WheelCollider>())
        if (!wheel->object().getComponent<WheelSkidmarks>())
            wheel->object().addComponent<WheelSkidmarks>();
}

// Returns the id to pass as lastMark next time. A non-finite position or a normal without length
// gives kNoMark, which keeps NaN out of the mesh and ends the caller's strip.
int Skidmarks::addSkidMark(Vec3 position, Vec3 normal, float intensity, int lastMark) {
    if (!std::isfinite(glm::dot(position, position)) || !std::isfinite(glm::dot(normal, normal)) ||
        glm::length(normal) <= 0.0f)
        return kNoMark;
    if (capacity_ == 0) {
        // The size is fixed at the first mark, so later changes to maxMarks have no effect. It is
        // at least 2 because with 1 the newest mark would already fail joinable and no strip could
        // form.
        capacity_ = std::max(2, maxMarks);
        marks_.resize(static_cast<size_t>(capacity_));
    }
    normal = glm::normalize(normal);
    Mark mark;
    mark.position = position + normal * groundOffset;
    mark.normal = normal;
    mark.intensity = std::clamp(std::isfinite(intensity) ? intensity : 0.0f, 0.0f, 1.0f);
    // Both edges start at the centre: a mark without a predecessor has no direction yet, and so no
    // width.
    mark.left = mark.right = mark.position;
    if (joinable(lastMark)) {
        Mark& parent = slot(lastMark);
        Vec3 across = glm::cross(mark.position - parent.position, normal);
        // Too short a step, or one straight along the normal, adds nothing. The old id goes back,
        // so the strip continues from the same mark once the wheel has moved far enough.
        if (glm::length(mark.position - parent.position) < minDistance || glm::length(across) < 1e-6f)
            return lastMark;
        Vec3 half = glm::normalize(across) * (markWidth * 0.5f);
        mark.left = mark.position + half;
        mark.right = mark.position - half;
        mark.parent = lastMark;
        // The first mark of a strip gets its width only now, from the direction to the second.
        // Later marks keep their own edges, so neighbouring quads meet without a gap.
        if (parent.parent == kNoMark) {
            parent.left = parent.position + half;
            parent.right = parent.position - half;
        }
    }
    int id = added_++;
    slot(id) = mark;
    dirty_ = true;
    return id;
}

int Skidmarks::markCount() const {
    return std::min(added_, capacity_);
}

bool Skidmarks::kept(int id) const {
    // With a capacity of 4 and 6 marks added, ids 2 to 5 are kept. Id 2 is still kept but not
    // joinable, since mark 6 takes its place.
    return id >= 0 && id < added_ && added_ - id <= capacity_;
}

// Still kept after the next mark is laid (that one overwrites the oldest).
bool Skidmarks::joinable(int id) const {
    return kept(id) && added_ - id < capacity_;
}

void Skidmarks::rebuildMesh() {
    dirty_ = false;
    mesh_->positions.clear();
    mesh_->normals.clear();
    mesh_->uvs.clear();
    mesh_->colours.clear();
    // One empty submesh must be there before addQuad, which appends its indices to the front one.
    mesh_->submeshes.assign(1, {});
    for (int id = std::max(0, added_ - capacity_); id < added_; ++id) {
        const Mark& mark = slot(id);
        // A mark whose parent has been overwritten draws no quad, so a strip loses its oldest end
        // piece by piece.
        if (kept(mark.parent))
            addQuad(slot(mark.parent), mark);
    }
    mesh_->changed();
}

// Two triangles from the previous mark's edge to this one's, facing up along the ground normal.
void Skidmarks::addQuad(const Mark& from, const Mark& to) {
    auto first = static_cast<std::uint32_t>(mesh_->positions.size());
    const Vec3 corners[4] = {from.left, from.right, to.left, to.right};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const float strength[4] = {from.intensity, from.intensity, to.intensity, to.intensity};
    const Vec3 normals[4] = {from.normal, from.normal, to.normal, to.normal};
    for (int i = 0; i < 4; ++i) {
        // Marks are stored in world space, so corners and normals are converted to this object's
        // local space at each rebuild.
        mesh_->positions.push_back(transform().inverseTransformPoint(corners[i]));
        mesh_->normals.push_back(transform().inverseTransformDirection(normals[i]));
        mesh_->uvs.push_back(uvs[i]);
        mesh_->colours.push_back(Vec4(1, 1, 1, strength[i]));
    }
    auto& indices = mesh_->submeshes.front();
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_->positions;
        Vec3 facing = glm::cross(p[first + b] - p[first + a], p[first + c] - p[first + a]);
        // Left and right depend on the direction of travel, so the winding is checked against the
        // normal and two corners are swapped when the triangle would face down.
        if (glm::dot(facing, mesh_->normals[first + a]) < 0.0f)
            std::swap(b, c);
        indices.insert(indices.end(), {first + a, first + b, first + c});
    };
    triangle(0, 1, 2);
    triangle(2, 1, 3);
}

} // namespace ks
