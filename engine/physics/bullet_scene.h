#pragma once
// Internal to engine/physics: the Bullet side of the physics world. Never included by game code.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace ks {

class WheelCollider;
struct BodyRecord;

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 toVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
bool isFinite(Vec3 v);
bool isFinite(Quat q);

/// What a Bullet object's user index says it stands for.
enum RecordKind : int { kBodyRecord = 1, kColliderRecord = 2 };

/// One live collider: a child of its body's compound shape, or an object of its own (static or trigger).
struct ColliderRecord {
    Collider* collider = nullptr;
    BodyRecord* body = nullptr;
    ShapeForm form;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    /// Its own Bullet object (static and trigger colliders), in the world while `inWorld`.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    /// Index among the body's compound children, or -1.
    int child = -1;
    /// Pose relative to the body's object (for body children), world units.
    Vec3 relPosition{0, 0, 0};
    Quat relRotation{1, 0, 0, 0};
    std::uint64_t version = ~0ull;
    Vec3 scale{1, 1, 1};
    bool trigger = false;
    bool seen = false;
    /// Whether any component besides the physics ones could hear this collider's contacts, as of
    /// `componentCount` components on its object and its body's object.
    bool listened = true;
    size_t componentCount = ~size_t(0);
    bool warned = false;
};

/// One live rigid body.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> triggers;
    /// The record of each compound child, by child index.
    std::vector<ColliderRecord*> children;
    /// Set each step while a live wheel carries the body (it then never sleeps).
    bool hasWheels = false;
    /// What Bullet was last given, and the mass asked for (which may be unusable).
    float mass = -1.0f;
    float requestedMass = -1.0f;
    bool massDirty = true;
    bool kinematic = false;
    int constraints = -1;
    Vec3 com{0, 0, 0};
    bool shapeDirty = true;
    std::uint64_t version = ~0ull;
    /// Working velocities during the step's own integration.
    Vec3 linear{0, 0, 0};
    Vec3 angular{0, 0, 0};
    /// Velocities at the start of the step, before this step's forces (the suspension's damper reads
    /// these, so it does not fight gravity's own pull within the step).
    Vec3 startLinear{0, 0, 0};
    Vec3 startAngular{0, 0, 0};
    Vec3 linearFactor{1, 1, 1};
    Vec3 angularFactor{1, 1, 1};
    bool warned = false;

    /// World centre of mass (Bullet's body frame origin), metres.
    Vec3 comWorld() const { return toVec(body->getWorldTransform().getOrigin()); }
    /// Velocity of a world point with the working velocities.
    Vec3 pointVelocity(Vec3 p) const { return linear + glm::cross(angular, p - comWorld()); }
    Vec3 startPointVelocity(Vec3 p) const { return startLinear + glm::cross(startAngular, p - comWorld()); }
    /// 1 / the mass felt by an impulse along `dir` at `p`, with the constraints.
    float inverseMassAlong(Vec3 p, Vec3 dir) const;
    /// Applies an impulse at a world point to the working velocities.
    void applyImpulse(Vec3 impulse, Vec3 p);
    /// Applies an angular impulse (world) to the working velocities.
    void applyAngularImpulse(Vec3 impulse);
};

/// The body a Bullet object moves with, or nullptr for a static collider.
inline const BodyRecord* ownerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyRecord)
        return static_cast<const BodyRecord*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderRecord)
        return static_cast<const ColliderRecord*>(o->getUserPointer())->body;
    return nullptr;
}

/// One wheel's ground contact within a step.
struct WheelContact {
    WheelCollider* wheel = nullptr;
    BodyRecord* body = nullptr;
    BodyRecord* ground = nullptr;
    bool grounded = false;
    bool moves = false;
    RaycastHit hit;
    Vec3 normal{0, 1, 0};
    Vec3 along{0, 0, 1};
    Vec3 side{1, 0, 0};
    float load = 0.0f;
    float subLoad = 0.0f;
    float inertia = 1.0f;
    float alongInverse = 0.0f;
    float sideInverse = 0.0f;
    float spin = 0.0f;
    float brakeHold = 0.0f;
    float travel = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    /// The ground is in reach within the step: the strut may not close on it beyond full compression,
    /// `toStop` metres away (negative when already past it).
    bool stops = false;
    float toStop = 0.0f;
};

/// A pair of colliders touching or overlapping in one step, keyed by creation order.
struct ContactPair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    /// First contact point (collisions), normal pointing from b to a.
    ContactPoint point;
    int count = 0;
    auto key() const { return std::pair(first, second); }
};

/// Bullet's world, except that the step refreshes the bounds of the bodies only. A collider of its own
/// (static or trigger) has them refreshed where it is placed, when it moves: refreshed each step, a still
/// one would stay among the broadphase's moving proxies and be tested as one.
class BodyStepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();
    /// Bullet's contact and algorithm pools, sized for a game scene: a ride keeps a few dozen contacts, and
    /// a full pool falls back to the heap. Bullet's own default (4,096 of each) costs megabytes of memory
    /// touched at start-up.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration config{poolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<BodyStepWorld> world;
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    } filter;

    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyRecord>> bodies;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderRecord>> colliders;
    /// In creation order, so every pass runs the same way on every run.
    std::vector<BodyRecord*> bodyOrder;
    std::vector<ColliderRecord*> colliderOrder;
    std::vector<WheelCollider*> wheels;
    enum class Kind { Body, Collider, Wheel };
    struct Pending {
        Component* component;
        Kind kind;
        bool add;
    };
    std::vector<Pending> pending;
    bool stepping = false;

    /// This step's and the last step's overlapping trigger pairs and touching pairs, sorted by key.
    std::vector<ContactPair> triggersNow;
    std::vector<ContactPair> triggersBefore;
    std::vector<ContactPair> touchNow;
    std::vector<ContactPair> touchBefore;
    /// Working space of the contacts' sort, kept between steps.
    std::vector<std::uint32_t> settleOrder;
    std::vector<ContactPair> settled;
    World* owner = nullptr;

    // Membership (bullet_scene.cpp).
    void apply(const Pending& p);
    void applyPending();
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void bindCollider(ColliderRecord& r);
    void unbindCollider(ColliderRecord& r);
    void forgetContacts(const Collider* c);

    // Keeping Bullet in step with the components (bullet_scene.cpp).
    void syncAll();
    void syncBody(BodyRecord& b);
    void syncCollider(ColliderRecord& r);
    bool rebuildShape(ColliderRecord& r);
    void rebuildCompound(BodyRecord& b);
    void applyMassAndFactors(BodyRecord& b);
    void placeBody(BodyRecord& b, Vec3 position, Quat rotation);
    void placeOwnObject(ColliderRecord& r);
    void addOwnObject(ColliderRecord& r);
    void removeOwnObject(ColliderRecord& r);
    void integrate(Vec3 gravity, float dt);
    void damp(float dt);
    void writeBack();
    BodyRecord* recordOf(const Rigidbody* rb) const;
    Rigidbody* bodyAbove(const Transform& t) const;

    // Wheels (wheel_solver.cpp).
    /// Finds each live wheel's body; those bodies stay awake.
    void prepareWheels();
    void stepWheels(float dt);
    WheelContact touchGround(WheelCollider& w, BodyRecord& b, float dt);
    void bumpStop(WheelContact& c, float dt);
    void turnWheel(WheelContact& c, float h);
    bool holdsStill(WheelContact& c, float groundSpeed);
    void rollAgainst(WheelContact& c, float groundSpeed);
    std::vector<std::pair<WheelCollider*, BodyRecord*>> wheelBodies;
    std::vector<WheelContact> contacts;

    // Contacts (contacts.cpp).
    void gatherContacts();
    void deliverContacts();

    // Ray casts (physics_world.cpp).
    std::optional<RaycastHit> cast(Vec3 origin, Vec3 direction, float maxDistance, const RaycastOptions& o);
    Collider* colliderOf(const btCollisionObject* o, int child) const;
    ColliderRecord* recordAt(const btCollisionObject* o, int child) const;
    bool heard(ColliderRecord& r) const;
};

} // namespace ks
