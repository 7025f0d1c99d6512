#pragma once
// Transform: an object's place in the ordered hierarchy, its local and world pose. The world values
// are kept once computed and worked out again only after this transform or an ancestor changed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ks {

class Object;

/// The space a translate or rotate is given in.
enum class Space { Self, World };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The object this transform belongs to.
    Object& object() const { return owner_; }

    /// Position relative to the parent, metres.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    /// Rotation relative to the parent.
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = glm::normalize(q);
        changed();
    }
    /// Local rotation as Euler degrees, read back in [0, 360).
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }
    /// Scale relative to the parent.
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
    }

    /// World position, metres.
    Vec3 position() const;
    void setPosition(Vec3 p);
    /// World rotation.
    Quat rotation() const;
    void setRotation(Quat q);
    /// World rotation as Euler degrees in [0, 360).
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }
    /// The product of the scales up the hierarchy (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;
    /// Sets world position and rotation at once.
    void setPositionAndRotation(Vec3 p, Quat q);

    /// Changes whenever this transform or one of its ancestors moved or was re-parented.
    std::uint64_t worldVersion() const;

    /// Local to world matrix.
    Mat4 localToWorld() const;
    /// World to local matrix.
    Mat4 worldToLocal() const;

    /// The object's +z, +x and +y in world space.
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// The parent, or nullptr at the top of the scene.
    Transform* parent() const { return parent_; }
    /// Moves under `parent` (nullptr: the top); keeps the world pose when `keepWorld`, else the local values.
    void setParent(Transform* parent, bool keepWorld = true);
    /// The topmost ancestor (itself at the top).
    Transform& root();
    /// True when `other` is this transform or one of its ancestors.
    bool isChildOf(const Transform& other) const;

    /// Number of direct children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index in authored order; throws MissingObject when out of range.
    Transform& child(int index) const;
    /// The child called `path`, or a path "a/b/c" down the hierarchy; inactive children count. nullptr when
    /// absent.
    Transform* find(std::string_view path) const;
    /// Position among the parent's children.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// The direct children, in order.
    const std::vector<Transform*>& children() const { return children_; }

    /// Moves by `delta`, given in own axes (Self) or world axes.
    void translate(Vec3 delta, Space space = Space::Self);
    /// Rotates by Euler degrees about own axes (Self) or world axes.
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    /// Rotates by `degrees` about `axis`, given in own or world axes.
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    /// Rotates by `q`, about own axes (Self) or world axes.
    void rotate(Quat q, Space space = Space::Self);
    /// Turns +z towards a world point, +y as near `up` as possible.
    void lookAt(Vec3 target, Vec3 up = kUp);

    /// A local point in world space.
    Vec3 transformPoint(Vec3 p) const;
    /// A local direction in world space (rotation only).
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    /// A local vector in world space (rotation and scale).
    Vec3 transformVector(Vec3 v) const;
    /// A world point in local space.
    Vec3 inverseTransformPoint(Vec3 p) const;
    /// A world direction in local space (rotation only).
    Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

private:
    friend class Object;
    friend class World;
    void detach();

    /// The world values kept, one bit each: set while the value is out of date.
    enum Stale : std::uint8_t {
        kMatrix = 1,
        kInverse = 2,
        kPosition = 4,
        kRotation = 8,
        kScale = 16,
        kVersion = 32,
        kAll = 63,
    };
    /// This transform's local values or its parent changed: its world values and every descendant's
    /// are out of date. A transform already wholly out of date has descendants that are too, since
    /// every read brings at least one value up to date all the way up the chain.
    void changed() {
        if (stale_ != kAll)
            markSubtree();
    }
    void markSubtree();
    const Mat4& worldMatrix() const;

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable std::uint8_t stale_ = kAll;
    mutable std::uint64_t worldVersion_ = 0;
    mutable Mat4 world_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable Vec3 worldPosition_{0, 0, 0};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1, 1, 1};
};

} // namespace ks
