/*
 * Keeps the object tree and works out world poses from local ones on demand. Only local values are
 * authoritative: world setters convert into the parent's space, store the local result and call
 * changed(), which marks the cached values of the whole subtree stale. Readers then refresh just
 * the value they need, pulling the parent's up to date first and clearing one bit in stale_. Code
 * that writes a local field directly must call changed() afterwards, or readers keep getting the
 * old pose.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ks {

// Goes through changed() for each child, so a branch that is already wholly stale is not walked
// again.
void Transform::markSubtree() {
    stale_ = kAll;
    for (Transform* c : children_)
        c->changed();
}

const Mat4& Transform::worldMatrix() const {
    if (stale_ & kMatrix) {
        // Applied right to left: scale, then turn, then move, all in the parent's space.
        // inverseTransformPoint undoes the same steps in the opposite order.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        stale_ &= static_cast<std::uint8_t>(~kMatrix);
    }
    return world_;
}

Mat4 Transform::localToWorld() const {
    return worldMatrix();
}

Mat4 Transform::worldToLocal() const {
    if (stale_ & kInverse) {
        inverse_ = glm::inverse(worldMatrix());
        stale_ &= static_cast<std::uint8_t>(~kInverse);
    }
    return inverse_;
}

Vec3 Transform::position() const {
    if (stale_ & kPosition) {
        // Uses the parent's matrix, since this transform's own rotation and scale do not move its
        // origin.
        worldPosition_ = parent_ ? Vec3(parent_->worldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
        stale_ &= static_cast<std::uint8_t>(~kPosition);
    }
    return worldPosition_;
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1.0f)) : p;
    changed();
}

Quat Transform::rotation() const {
    if (stale_ & kRotation) {
        worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        stale_ &= static_cast<std::uint8_t>(~kRotation);
    }
    return worldRotation_;
}

void Transform::setRotation(Quat q) {
    q = glm::normalize(q);
    // rotation() is parent * local, so the local part is the parent's inverse times the wanted
    // world rotation.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    changed();
}

// The order of the two calls does not matter, as neither conversion reads this transform's other
// local value. The second finds everything stale already and skips the subtree walk.
void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

std::uint64_t Transform::worldVersion() const {
    // Counted when read after a change, so a reader that compares sees every change in between. The
    // ancestors count theirs too: a change above must find this transform's bit to set again.
    if (stale_ & kVersion) {
        if (parent_)
            parent_->worldVersion();
        ++worldVersion_;
        stale_ &= static_cast<std::uint8_t>(~kVersion);
    }
    return worldVersion_;
}

// Multiplied axis by axis, ignoring rotation: a local x scale of 3 under a parent scaled 2 reads
// 6.
Vec3 Transform::lossyScale() const {
    if (stale_ & kScale) {
        worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        stale_ &= static_cast<std::uint8_t>(~kScale);
    }
    return worldScale_;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_)
        return;
    // isChildOf counts the transform itself, so parenting to itself is refused here too.
    if (parent && parent->isChildOf(*this))
        return; // a cycle would lose both subtrees
    // The world pose has to be read before detach(), which makes the local values count as world
    // values.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detach();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // Divides out the new parent's scale: world 6 under a parent of 2 stores 3. On an axis
        // where the parent's scale is 0 the world value is stored undivided.
        localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    changed();
    // Comes last, so the owner sees the new parent and the final pose.
    owner_.hierarchyChanged();
}

void Transform::detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    changed();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingObject(fmt::format("'{}' has no child {}", owner_.name(), index));
    return *children_[static_cast<size_t>(index)];
}

// Takes the first child whose name matches at each level and never backtracks: if two children are
// called "a" and only the second holds "b", "a/b" gives nullptr. A trailing slash is ignored, and
// an empty path gives nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    if (!parent_)
        return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index is the final position: in a, b, c, d, moving a to 2
    // gives b, c, a, d, and 9 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::translate(Vec3 delta, Space space) {
    // transformDirection leaves scale out, so a delta of 2 moves 2 world units however the object
    // is scaled.
    setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    rotate(quatFromEuler(eulerDegrees), space);
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    rotate(angleAxis(degrees, axis), space);
}

void Transform::rotate(Quat q, Space space) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // A target at this very position gives no direction to face, so the rotation stays as it is.
    if (glm::length(dir) <= 0.0f)
        return;
    setRotation(lookRotation(dir, up));
}

Vec3 Transform::transformPoint(Vec3 p) const {
    return Vec3(localToWorld() * Vec4(p, 1.0f));
}

Vec3 Transform::transformVector(Vec3 v) const {
    // A w of 0 drops the translation; transformPoint uses 1 to keep it.
    return Vec3(localToWorld() * Vec4(v, 0.0f));
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    // Undoes each level from the root down (move, turn, scale): far cheaper than inverting the world
    // matrix, which meshes rebuilt every frame call this for each vertex. A zero scale maps to 0.
    if (parent_)
        p = parent_->inverseTransformPoint(p);
    // The conjugate is the inverse only for a unit quaternion, which is why the rotation setters
    // normalise. With a parentless transform at x 10 and scale 2, world x 16 becomes 6, then 3.
    p = glm::conjugate(localRotation_) * (p - localPosition_);
    auto undo = [](float v, float scale) { return scale != 0.0f ? v / scale : 0.0f; };
    return {undo(p.x, localScale_.x), undo(p.y, localScale_.y), undo(p.z, localScale_.z)};
}

} // namespace ks
