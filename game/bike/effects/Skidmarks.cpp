/*
 * Turns a stream of skid points into one mesh of joined quads. addSkidMark checks a point, stores
 * it in a ring of marks where the newest replaces the oldest, and links it to its parent; addQuad,
 * writeQuad and removeQuad keep the mesh arrays packed. A mark holds its quad's index and
 * quadMarks_ maps back, so both must change together. awake has to run before marks arrive, since
 * it creates the mesh; lateUpdate then reports the collected changes in one go.
 */
#include "game/bike/effects/Skidmarks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/bike/effects/WheelSkidmarks.h"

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
    // The quad code writes through submeshes.front(), so one submesh must exist even while the
    // mesh is empty.
    mesh_->submeshes.assign(1, {});
    renderer_->mesh = mesh_;
    renderer_->castShadows = false;
}

void Skidmarks::start() {
    shadow = world().prefs().getInt("shadow");
    renderer_->receiveShadows = shadow == 1;
}

void Skidmarks::lateUpdate() {
    attachOnFirstPass();
    // Vertices are stored in the manager's local space, so a moved manager would drag old marks
    // along unless they are rewritten.
    if (poseVersion_ != transform().worldVersion())
        rebuildMesh();
    if (dirty_) {
        dirty_ = false;
        mesh_->changed(bounds_);
    }
}

void Skidmarks::testtt() {
    attachEmitters();
    skidmake = true;
}

// Only the scene's own bikes get emitters this way; every later bike gets them through testtt.
void Skidmarks::attachOnFirstPass() {
    if (firstPassDone_)
        return;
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

int Skidmarks::addSkidMark(Vec3 position, Vec3 normal, float intensity, int lastMark) {
    // The dot products turn NaN or infinity in any component into one test. A rejected point
    // returns kNoMark, so the strip ends there.
    if (!std::isfinite(glm::dot(position, position)) || !std::isfinite(glm::dot(normal, normal)) ||
        glm::length(normal) <= 0.0f)
        return kNoMark;
    // The ring size is fixed by the first mark; later changes to maxMarks have no effect. With
    // fewer than 2 slots no mark could ever be joined to.
    if (capacity_ == 0) {
        capacity_ = std::max(2, maxMarks);
        marks_.resize(static_cast<size_t>(capacity_));
    }
    normal = glm::normalize(normal);
    Mark mark;
    mark.position = position + normal * groundOffset;
    mark.normal = normal;
    // clamp would let NaN through, so a non-finite strength becomes 0 first.
    mark.intensity = std::clamp(std::isfinite(intensity) ? intensity : 0.0f, 0.0f, 1.0f);
    mark.left = mark.right = mark.position;
    bool reshapedParent = false;
    if (joinable(lastMark)) {
        Mark& parent = slot(lastMark);
        Vec3 across = glm::cross(mark.position - parent.position, normal);
        // Returning the old mark lets short moves add up until they reach minDistance. A move
        // straight along the normal has no sideways direction to take a width from.
        if (glm::length(mark.position - parent.position) < minDistance || glm::length(across) < 1e-6f)
            return lastMark;
        Vec3 half = glm::normalize(across) * (markWidth * 0.5f);
        mark.left = mark.position + half;
        mark.right = mark.position - half;
        mark.parent = lastMark;
        // A strip's first mark has no width of its own, so each follower sets its edges; quads
        // already drawn from it must then be rewritten.
        if (parent.parent == kNoMark) {
            parent.left = parent.position + half;
            parent.right = parent.position - half;
            reshapedParent = parent.children > 0;
        }
    }
    // Ids only count up and slot() wraps them: with capacity 1024, mark 1024 takes the slot of
    // mark 0. That old mark must be forgotten before the slot is overwritten, while its quad and
    // children can still be read.
    int id = added_;
    if (id >= capacity_)
        forget(id - capacity_);
    ++added_;
    slot(id) = mark;
    if (mark.parent != kNoMark) {
        Mark& parent = slot(mark.parent);
        ++parent.children;
        parent.child = id;
        if (reshapedParent)
            redrawQuadsJoinedTo(mark.parent);
        addQuad(id);
    }
    dirty_ = true;
    return id;
}

int Skidmarks::markCount() const {
    return std::min(added_, capacity_);
}

bool Skidmarks::kept(int id) const {
    // With capacity 1024 and 1030 marks added, ids 6 to 1029 are kept.
    return id >= 0 && id < added_ && added_ - id <= capacity_;
}

// Still kept after the next mark is laid (that one overwrites the oldest).
bool Skidmarks::joinable(int id) const {
    return kept(id) && added_ - id < capacity_;
}

// The oldest mark gives way: its own quad goes, and so do the quads that lead from it.
void Skidmarks::forget(int id) {
    Mark& old = slot(id);
    if (old.quad >= 0)
        removeQuad(old.quad);
    dropQuadsJoinedTo(id);
}

void Skidmarks::dropQuadsJoinedTo(int parentId) {
    const Mark& parent = slot(parentId);
    // A single child is found directly through the parent; with more, only the latest is recorded,
    // so the whole list is searched.
    if (parent.children == 1) {
        if (kept(parent.child) && slot(parent.child).parent == parentId && slot(parent.child).quad >= 0)
            removeQuad(slot(parent.child).quad);
        return;
    }
    // Runs backwards because removeQuad fills the gap with the last quad, which this order has
    // already checked.
    for (size_t q = quadMarks_.size(); q-- > 0;)
        if (slot(quadMarks_[q]).parent == parentId)
            removeQuad(static_cast<int>(q));
}

// A strip's first mark takes its width from its first follower; quads already joined to it follow.
void Skidmarks::redrawQuadsJoinedTo(int parentId) {
    for (size_t q = 0; q < quadMarks_.size(); ++q) {
        const Mark& mark = slot(quadMarks_[q]);
        if (mark.parent == parentId)
            writeQuad(static_cast<int>(q), slot(parentId), mark);
    }
}

void Skidmarks::addQuad(int id) {
    // The rebuild also draws this mark, which is already stored and counted.
    if (poseVersion_ != transform().worldVersion()) {
        rebuildMesh();
        return;
    }
    int quad = static_cast<int>(quadMarks_.size());
    quadMarks_.push_back(id);
    mesh_->positions.resize(mesh_->positions.size() + 4);
    mesh_->normals.resize(mesh_->normals.size() + 4);
    mesh_->uvs.resize(mesh_->uvs.size() + 4);
    mesh_->colours.resize(mesh_->colours.size() + 4);
    mesh_->submeshes.front().resize(mesh_->submeshes.front().size() + 6);
    Mark& mark = slot(id);
    mark.quad = quad;
    writeQuad(quad, slot(mark.parent), mark);
}

// Two triangles from the previous mark's edge to this one's, facing up along the ground normal.
void Skidmarks::writeQuad(int quad, const Mark& from, const Mark& to) {
    // Each quad owns four vertices and six indices: quad 3 has vertices 12 to 15 and indices 18 to
    // 23.
    auto first = static_cast<std::uint32_t>(quad * 4);
    const Vec3 corners[4] = {from.left, from.right, to.left, to.right};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const float strength[4] = {from.intensity, from.intensity, to.intensity, to.intensity};
    const Vec3 normals[4] = {from.normal, from.normal, to.normal, to.normal};
    for (std::uint32_t i = 0; i < 4; ++i) {
        mesh_->positions[first + i] = Vec3(toLocal_ * Vec4(corners[i], 1.0f));
        bounds_.encapsulate(mesh_->positions[first + i]);
        mesh_->normals[first + i] = transform().inverseTransformDirection(normals[i]);
        mesh_->uvs[first + i] = uvs[i];
        mesh_->colours[first + i] = Vec4(1, 1, 1, strength[i]);
    }
    auto* indices = mesh_->submeshes.front().data() + static_cast<size_t>(quad) * 6;
    auto triangle = [&](std::uint32_t* out, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_->positions;
        // The corner order depends on the direction of travel and the slope, so the winding is
        // tested against the normal and two corners swap if it faces away.
        Vec3 facing = glm::cross(p[first + b] - p[first + a], p[first + c] - p[first + a]);
        if (glm::dot(facing, mesh_->normals[first + a]) < 0.0f)
            std::swap(b, c);
        out[0] = first + a;
        out[1] = first + b;
        out[2] = first + c;
    };
    triangle(indices, 0, 1, 2);
    triangle(indices + 3, 2, 1, 3);
}

// The last quad moves into the freed place, so the mesh stays one packed list.
void Skidmarks::removeQuad(int quad) {
    int last = static_cast<int>(quadMarks_.size()) - 1;
    // Cleared before the move below, while this entry still names the removed mark.
    slot(quadMarks_[static_cast<size_t>(quad)]).quad = -1;
    if (quad != last) {
        auto q = static_cast<size_t>(quad), l = static_cast<size_t>(last);
        for (size_t i = 0; i < 4; ++i) {
            mesh_->positions[q * 4 + i] = mesh_->positions[l * 4 + i];
            mesh_->normals[q * 4 + i] = mesh_->normals[l * 4 + i];
            mesh_->uvs[q * 4 + i] = mesh_->uvs[l * 4 + i];
            mesh_->colours[q * 4 + i] = mesh_->colours[l * 4 + i];
        }
        auto& indices = mesh_->submeshes.front();
        // Indices are absolute, so they move with their vertices: quad 5 moved to place 2 shifts
        // by 12, and vertex 20 becomes 8.
        auto shift = static_cast<std::uint32_t>((last - quad) * 4);
        for (size_t i = 0; i < 6; ++i)
            indices[q * 6 + i] = indices[l * 6 + i] - shift;
        quadMarks_[q] = quadMarks_[l];
        slot(quadMarks_[q]).quad = quad;
    }
    quadMarks_.pop_back();
    mesh_->positions.resize(static_cast<size_t>(last) * 4);
    mesh_->normals.resize(static_cast<size_t>(last) * 4);
    mesh_->uvs.resize(static_cast<size_t>(last) * 4);
    mesh_->colours.resize(static_cast<size_t>(last) * 4);
    mesh_->submeshes.front().resize(static_cast<size_t>(last) * 6);
    dirty_ = true;
}

// From scratch: when the manager itself has moved, every kept quad is written again in its new frame.
void Skidmarks::rebuildMesh() {
    toLocal_ = transform().worldToLocal();
    // Must be set before the loop below: addQuad would otherwise see an old pose and call back
    // here without end.
    poseVersion_ = transform().worldVersion();
    for (int id : quadMarks_)
        slot(id).quad = -1;
    quadMarks_.clear();
    bounds_ = Bounds{};
    mesh_->positions.clear();
    mesh_->normals.clear();
    mesh_->uvs.clear();
    mesh_->colours.clear();
    mesh_->submeshes.assign(1, {});
    // Starts of strips and marks whose parent has been overwritten get no quad. Before the first
    // mark both counts are 0, so slot() is never reached with a zero capacity.
    for (int id = std::max(0, added_ - capacity_); id < added_; ++id)
        if (kept(slot(id).parent))
            addQuad(id);
    dirty_ = true;
}

} // namespace ks
