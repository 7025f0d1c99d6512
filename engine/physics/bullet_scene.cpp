/*
 * Keeps a Bullet world in step with the physics components and does its own velocity integration
 * around Bullet's solver. Queued adds and removals go through applyPending; syncAll then brings
 * shapes, masses and poses up to date, colliders before bodies. Solid colliders under a body
 * become children of that body's compound shape, while static colliders and triggers get collision
 * objects of their own. integrate loads working velocities into the body records, damp hands them
 * to Bullet, and writeBack copies the solved poses and velocities to the components.
 */
#include "engine/physics/bullet_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace ks {

namespace {

// Collision groups: kinematic bodies and static colliders never meet (neither can move the other).
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr float kFriction = 0.6f;

// Keeps the list in ascending sequence however late an item is added, so the loops over bodies,
// colliders and wheels run in an order that does not depend on when each was queued.
template <class T> void insertBySequence(std::vector<T*>& list, T* item, std::uint64_t (*seq)(const T*)) {
    auto at = std::upper_bound(list.begin(), list.end(), item,
                               [seq](const T* a, const T* b) { return seq(a) < seq(b); });
    list.insert(at, item);
}

std::uint64_t bodySequence(const BodyRecord* b) {
    return b->rigidbody->sequence();
}
std::uint64_t colliderSequence(const ColliderRecord* r) {
    return r->collider->sequence();
}

btTransform makeTransform(Vec3 p, Quat q) {
    return btTransform(toBt(q), toBt(p));
}

// The flags for x, y and z are three successive bits, and a set bit gives factor 0. With firstFlag
// 2 and constraints 10 (bits 2 and 8), the result is (0, 1, 0).
Vec3 factorsFor(int constraints, int firstFlag) {
    return {constraints & firstFlag ? 0.0f : 1.0f, constraints & (firstFlag << 1) ? 0.0f : 1.0f,
            constraints & (firstFlag << 2) ? 0.0f : 1.0f};
}

} // namespace

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// ---- working velocities ------------------------------------------------------------------------

float BodyRecord::inverseMassAlong(Vec3 p, Vec3 dir) const {
    // How much the speed at p along the unit vector dir changes per unit of impulse along dir. At
    // the centre of mass the arm is zero and only the inverse mass counts: 0.001 for 1000 kg with
    // no axis frozen. The result can be 0, for a kinematic body or a frozen direction, so check it
    // before dividing by it.
    Vec3 r = p - comWorld();
    Vec3 arm = glm::cross(r, dir) * angularFactor;
    Vec3 turn = toVec(body->getInvInertiaTensorWorld() * toBt(arm)) * angularFactor;
    return body->getInvMass() * glm::dot(dir * linearFactor, dir) + glm::dot(glm::cross(turn, r), dir);
}

// Changes the working velocities, not Bullet's, so it counts only between integrate, which loads
// them, and damp, which passes them on.
void BodyRecord::applyImpulse(Vec3 impulse, Vec3 p) {
    linear += impulse * linearFactor * body->getInvMass();
    applyAngularImpulse(glm::cross(p - comWorld(), impulse));
}

void BodyRecord::applyAngularImpulse(Vec3 impulse) {
    // The factor is applied on both sides of the tensor: the world tensor can mix axes, so an
    // impulse about a free axis could otherwise turn the body about a frozen one.
    angular += toVec(body->getInvInertiaTensorWorld() * toBt(impulse * angularFactor)) * angularFactor;
}

// ---- membership --------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::Impl::recordOf(const Rigidbody* rb) const {
    auto it = bodies.find(rb);
    return it == bodies.end() ? nullptr : it->second.get();
}

// Starts at the object itself and goes up. Only bodies with a record count, so a body that was
// never added, or has just been removed, is passed over for the next one up.
Rigidbody* PhysicsWorld::Impl::bodyAbove(const Transform& from) const {
    for (const Transform* t = &from; t; t = t->parent())
        for (auto& c : t->object().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && bodies.count(rb))
                return rb;
    return nullptr;
}

void PhysicsWorld::Impl::apply(const Pending& p) {
    // Only an add may look inside the component: a removed one may be on its way out.
    switch (p.kind) {
    case Kind::Body:
        if (p.add)
            addBody(static_cast<Rigidbody&>(*p.component));
        else
            removeBody(*static_cast<Rigidbody*>(p.component));
        break;
    case Kind::Collider:
        if (p.add)
            addCollider(static_cast<Collider&>(*p.component));
        else
            removeCollider(*static_cast<Collider*>(p.component));
        break;
    case Kind::Wheel: {
        auto* w = static_cast<WheelCollider*>(p.component);
        auto it = std::find(wheels.begin(), wheels.end(), w);
        // A repeated add or removal changes nothing, and sequence() is read only on an add.
        if (p.add && it == wheels.end())
            insertBySequence<WheelCollider>(wheels, w, [](const WheelCollider* x) { return x->sequence(); });
        else if (!p.add && it != wheels.end())
            wheels.erase(it);
        break;
    }
    }
}

void PhysicsWorld::Impl::applyPending() {
    while (!pending.empty()) {
        std::vector<Pending> batch;
        // Swapped out first, so anything queued while the batch is applied lands in pending and
        // gets its turn on the next pass instead of disturbing this loop.
        batch.swap(pending);
        for (const Pending& p : batch)
            apply(p);
    }
}

void PhysicsWorld::Impl::addBody(Rigidbody& rb) {
    if (bodies.count(&rb))
        return;
    // Held by pointer so that the record's address stays put: the body's user pointer, bodyOrder
    // and the collider records refer to it.
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& b = *rec;
    b.rigidbody = &rb;
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyRecord);
    // Gravity and damping are ours (drag formula, per-body gravity switch); no gyroscopic term.
    b.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    b.body->setGravity(btVector3(0, 0, 0));
    b.body->setLinearVelocity(toBt(rb.velocity()));
    b.body->setAngularVelocity(toBt(rb.angularVelocity()));
    bodies.emplace(&rb, std::move(rec));
    insertBySequence<BodyRecord>(bodyOrder, &b, bodySequence);
    syncBody(b);
    // Colliders below the new body that were static, or belonged to a body higher up, change hands
    // here. One whose shape is not built yet stays unbound until syncCollider builds it.
    for (ColliderRecord* r : colliderOrder)
        if (r->collider->transform().isChildOf(rb.transform()))
            bindCollider(*r);
}

void PhysicsWorld::Impl::removeBody(Rigidbody& rb) {
    auto it = bodies.find(&rb);
    if (it == bodies.end())
        return;
    BodyRecord& b = *it->second;
    if (b.body->isInWorld())
        world->removeRigidBody(b.body.get());
    // A copy, because unbindCollider erases from both lists.
    std::vector<ColliderRecord*> carried = b.solids;
    carried.insert(carried.end(), b.triggers.begin(), b.triggers.end());
    for (ColliderRecord* r : carried)
        unbindCollider(*r);
    bodyOrder.erase(std::find(bodyOrder.begin(), bodyOrder.end(), &b));
    // The record has to be gone before the colliders are bound again, or bodyAbove would find this
    // body and hand them straight back.
    bodies.erase(it);
    // Their colliders now belong to the next body up, or are static.
    for (ColliderRecord* r : carried)
        bindCollider(*r);
}

void PhysicsWorld::Impl::addCollider(Collider& c) {
    if (colliders.count(&c))
        return;
    auto rec = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *rec;
    r.collider = &c;
    colliders.emplace(&c, std::move(rec));
    // Built at the next step or ray cast, so a collider may be filled in after it is added.
    insertBySequence<ColliderRecord>(colliderOrder, &r, colliderSequence);
}

void PhysicsWorld::Impl::removeCollider(Collider& c) {
    auto it = colliders.find(&c);
    if (it == colliders.end())
        return;
    ColliderRecord& r = *it->second;
    unbindCollider(r);
    forgetContacts(&c);
    // A wheel's last hit may name it, and the game reads that hit before the next step.
    for (WheelCollider* w : wheels)
        w->groundGone(c);
    colliderOrder.erase(std::find(colliderOrder.begin(), colliderOrder.end(), &r));
    colliders.erase(it);
}

// Contact pairs hold plain collider addresses, so the pairs naming this one leave all four lists
// before the collider goes.
void PhysicsWorld::Impl::forgetContacts(const Collider* c) {
    auto names = [c](const ContactPair& p) { return p.a == c || p.b == c; };
    std::erase_if(triggersBefore, names);
    std::erase_if(touchBefore, names);
    std::erase_if(triggersNow, names);
    std::erase_if(touchNow, names);
}

void PhysicsWorld::Impl::unbindCollider(ColliderRecord& r) {
    removeOwnObject(r);
    if (r.body) {
        std::erase(r.body->solids, &r);
        std::erase(r.body->triggers, &r);
        // A child index of 0 or more means the compound still points at this collider's shape.
        // rebuildCompound must run before Bullet uses the body again, and the flag makes the next
        // syncBody do that.
        if (r.child >= 0)
            r.body->shapeDirty = true;
        r.child = -1;
        r.body = nullptr;
    }
}

void PhysicsWorld::Impl::bindCollider(ColliderRecord& r) {
    unbindCollider(r);
    if (!r.shape)
        return;
    Rigidbody* rb = bodyAbove(r.collider->transform());
    r.body = recordOf(rb);
    // A trigger keeps its own object even on a body, as it must not add to the compound or the
    // mass. A solid with no body above it is static.
    if (r.trigger || !r.body) {
        if (r.body)
            r.body->triggers.push_back(&r);
        addOwnObject(r);
        return;
    }
    insertBySequence<ColliderRecord>(r.body->solids, &r, colliderSequence);
    // Joins the compound only at the next rebuildCompound, so several colliders bound together
    // cost one rebuild.
    r.body->shapeDirty = true;
}

// ---- shapes ------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::rebuildShape(ColliderRecord& r) {
    // The shape goes before the mesh data it reads. Callers unbind the collider first, since its
    // collision object would otherwise still point at the shape.
    r.shape.reset();
    r.meshData.reset();
    const ShapeForm& s = r.form;
    switch (s.kind) {
    case ShapeKind::None:
        return false;
    case ShapeKind::Box:
        r.shape = std::make_unique<btBoxShape>(toBt(s.size));
        break;
    case ShapeKind::Sphere:
        r.shape = std::make_unique<btSphereShape>(s.size.x);
        break;
    case ShapeKind::Capsule:
        // Bullet takes the distance between the cap centres, and size.y is half of it: radius 0.5
        // and size.y 1 make a capsule 3 long from end to end. An axis other than 0 or 2 means y.
        if (s.axis == 0)
            r.shape = std::make_unique<btCapsuleShapeX>(s.size.x, s.size.y * 2.0f);
        else if (s.axis == 2)
            r.shape = std::make_unique<btCapsuleShapeZ>(s.size.x, s.size.y * 2.0f);
        else
            r.shape = std::make_unique<btCapsuleShape>(s.size.x, s.size.y * 2.0f);
        break;
    case ShapeKind::Mesh: {
        auto& mesh = static_cast<MeshCollider&>(*r.collider);
        // Bullet reads the mesh through pointers into these two arrays, so they live in the record
        // and must not change while the shape exists.
        r.meshVertices.clear();
        for (Vec3 v : mesh.vertices())
            r.meshVertices.push_back(toBt(v));
        r.meshIndices = mesh.indices();
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(r.meshIndices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(r.meshIndices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(r.meshVertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(r.meshVertices.data());
        part.m_vertexStride = sizeof(btVector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        r.meshData = std::make_unique<btTriangleIndexVertexArray>();
        r.meshData->addIndexedMesh(part, PHY_INTEGER);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(r.meshData.get(), true);
        // For a mesh, form.size is a scale and not an extent; the vertices themselves are stored
        // unscaled.
        shape->setLocalScaling(toBt(s.size));
        r.shape = std::move(shape);
        break;
    }
    }
    return true;
}

void PhysicsWorld::Impl::addOwnObject(ColliderRecord& r) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(r.shape.get());
    obj->setUserPointer(&r);
    obj->setUserIndex(kColliderRecord);
    obj->setFriction(kFriction);
    int group = kStaticGroup;
    // kAll has every bit set, so ^ takes a group out.
    int mask = kAll ^ kStaticGroup ^ kKinematicGroup;
    if (r.trigger) {
        group = kTriggerGroup;
        // Triggers never meet each other. One carried by a body also meets static colliders; one
        // that stands still does not.
        mask = r.body ? kAll ^ kTriggerGroup : kAll ^ kStaticGroup ^ kTriggerGroup;
        obj->setCollisionFlags(
            btCollisionObject::CF_NO_CONTACT_RESPONSE |
            (r.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
        // Bullet skips a pair when neither object is active, so a trigger that fell asleep would
        // no longer be tested against bodies resting inside it.
        obj->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Resting bodies next to a static collider then skip their narrow phase.
        obj->forceActivationState(ISLAND_SLEEPING);
    }
    r.object = std::move(obj);
    // Placed before it joins the world, which works out the object's bounds on entry. inWorld is
    // still false, so placeOwnObject leaves the bounds alone.
    placeOwnObject(r);
    world->addCollisionObject(r.object.get(), group, mask);
    r.inWorld = true;
}

void PhysicsWorld::Impl::removeOwnObject(ColliderRecord& r) {
    if (r.object && r.inWorld)
        world->removeCollisionObject(r.object.get());
    r.inWorld = false;
    r.object.reset();
}

void PhysicsWorld::Impl::placeOwnObject(ColliderRecord& r) {
    const Transform& t = r.collider->transform();
    Quat q = t.rotation();
    r.object->setWorldTransform(makeTransform(t.position() + q * r.form.offset, q));
    if (r.inWorld)
        world->updateSingleAabb(r.object.get());
}

// Builds the body's shape afresh from its solid colliders, in two passes: the first finds their
// poses on the body and the centre of mass, the second adds them relative to that centre. Mass and
// pose both depend on the result, so both are marked for renewal.
void PhysicsWorld::Impl::rebuildCompound(BodyRecord& b) {
    b.shapeDirty = false;
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    b.children.clear();
    Rigidbody& rb = *b.rigidbody;
    const Transform& body = rb.transform();
    Quat inverse = glm::inverse(body.rotation());
    Vec3 weighted(0);
    float total = 0.0f;
    std::vector<ColliderRecord*> usable;
    for (ColliderRecord* r : b.solids) {
        r->child = -1;
        if (r->form.kind == ShapeKind::Mesh && !rb.isKinematic) {
            if (!r->warned)
                log::warn("MeshCollider on '{}' cannot move with a non-kinematic body; left out",
                          r->collider->name());
            r->warned = true;
            continue;
        }
        const Transform& t = r->collider->transform();
        r->relRotation = glm::normalize(inverse * t.rotation());
        r->relPosition = inverse * (t.position() - body.position());
        // The floor lets a collider without volume still count, and keeps total above 0 once there
        // is a usable collider.
        float v = std::max(r->collider->volume(), 1e-6f);
        weighted += (r->relPosition + r->relRotation * r->form.offset) * v;
        total += v;
        usable.push_back(r);
    }
    // The automatic centre is the average of the shape offsets weighted by volume: volume 1 at x 0
    // and volume 3 at x 4 give 12 / 4 = 3. The centre in use is then read back from the component.
    rb.setAutomaticCenterOfMass(total > 0.0f ? weighted / total : Vec3(0));
    b.com = rb.centerOfMass();
    for (ColliderRecord* r : usable) {
        // children and the compound's own list are filled in the same order, so child is an index
        // into both.
        r->child = static_cast<int>(b.children.size());
        b.children.push_back(r);
        // Bullet puts a body's origin at its centre of mass, so the centre is taken off each
        // child: one at x 4 with the centre at 3 sits at 1.
        b.compound->addChildShape(
            makeTransform(r->relPosition + r->relRotation * r->form.offset - b.com, r->relRotation),
            r->shape.get());
    }
    b.compound->recalculateLocalAabb();
    b.massDirty = true; // inertia follows the new shape
    b.version = ~0ull;  // the centre of mass may have moved: place the body again
}

// ---- keeping Bullet in step --------------------------------------------------------------------

void PhysicsWorld::Impl::syncAll() {
    // Colliders come first because they may mark a body's shape dirty, and syncBody then rebuilds
    // the compound in the same pass, before it can be used with a shape that is gone.
    for (ColliderRecord* r : colliderOrder)
        syncCollider(*r);
    for (BodyRecord* b : bodyOrder)
        syncBody(*b);
}

// Brings one collider up to date with the least work that will do. A changed form or trigger flag
// rebuilds the shape; otherwise a move either changes the owning body, places the collider's own
// object, or marks the compound dirty. The form is asked for on each call, as sizes can change
// without the transform moving.
void PhysicsWorld::Impl::syncCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    const Transform& t = c.transform();
    std::uint64_t version = t.worldVersion();
    bool moved = version != r.version;
    if (moved)
        r.scale = t.lossyScale();
    const char* problem = nullptr;
    ShapeForm form = c.shape(r.scale, problem);
    if (!r.seen || form != r.form || c.isTrigger != r.trigger || (!r.shape && form.kind != ShapeKind::None)) {
        r.seen = true;
        if (form.kind == ShapeKind::None && problem && !r.warned)
            log::warn("{} on '{}': {}; it takes no part until fixed", c.classInfo().name, c.name(), problem);
        // Stays set while the form is unusable, so the warning is given once and can come again
        // after a usable form.
        r.warned = form.kind == ShapeKind::None;
        unbindCollider(r);
        r.form = form;
        r.trigger = c.isTrigger;
        if (rebuildShape(r))
            bindCollider(r);
        r.version = version;
        return;
    }
    if (!moved || !r.shape)
        return;
    r.version = version;
    // A collider moved under another body (or out from under its own) changes hands.
    bool onBodyObject = r.body && &c.object() == &r.body->rigidbody->object();
    // On the body's own object no nearer body needs looking for, so the walk up the parents is
    // skipped.
    if (!onBodyObject && recordOf(bodyAbove(t)) != r.body) {
        bindCollider(r);
        return;
    }
    if (r.object) {
        placeOwnObject(r);
        return;
    }
    if (!r.body || r.child < 0 || &c.object() == &r.body->rigidbody->object())
        return;
    // When the body moves, its children's world versions change too, so the pose relative to the
    // body decides whether a child really moved. The tolerances, 0.00001 m and about 0.16 degrees,
    // absorb rounding that would otherwise rebuild the compound.
    const Transform& body = r.body->rigidbody->transform();
    Quat inverse = glm::inverse(body.rotation());
    Quat relRotation = glm::normalize(inverse * t.rotation());
    Vec3 relPosition = inverse * (t.position() - body.position());
    if (glm::length(relPosition - r.relPosition) > 1e-5f || glm::dot(relRotation, r.relRotation) < 0.999999f)
        r.body->shapeDirty = true; // a child moved on its body
}

void PhysicsWorld::Impl::applyMassAndFactors(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    // Taken out and added again at the end: Bullet takes group and mask on entry, and removal
    // drops the contact pairs cached for the old shape.
    if (body.isInWorld())
        world->removeRigidBody(&body);
    float mass = rb.mass;
    // The mass asked for is kept even when it is refused, so syncBody does not see a difference on
    // each pass. After 80, a request for -5 leaves requestedMass at -5 and mass at 80.
    b.requestedMass = mass;
    b.massDirty = false;
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        if (!b.warned)
            log::warn("Rigidbody on '{}': mass must be above 0; keeping {}", rb.name(),
                      b.mass > 0 ? b.mass : 1.0f);
        b.warned = true;
        mass = b.mass > 0.0f ? b.mass : 1.0f;
    } else {
        b.warned = false;
    }
    b.mass = mass;
    b.kinematic = rb.isKinematic;
    b.constraints = rb.constraints;
    b.linearFactor = factorsFor(rb.constraints, FreezePositionX);
    b.angularFactor = factorsFor(rb.constraints, FreezeRotationX);
    int group = kDynamicGroup;
    int mask = kAll;
    if (b.kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
        group = kKinematicGroup;
        mask = kAll ^ kStaticGroup ^ kKinematicGroup;
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // With no child shapes there is nothing to work inertia out from. This stands in, the
        // inertia of a solid ball of radius 0.5 m, since zero inertia would keep the body from
        // turning.
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, which a body
        // keeps from its time as kinematic.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    body.setLinearFactor(toBt(b.linearFactor));
    body.setAngularFactor(toBt(b.angularFactor));
    // setMassProps changes only the local inertia; the world tensor that the impulse methods read
    // is worked out again here.
    body.updateInertiaTensor();
    world->addRigidBody(&body, group, mask);
}

void PhysicsWorld::Impl::placeBody(BodyRecord& b, Vec3 position, Quat rotation) {
    // Bullet's origin is the centre of mass, so the turned offset is added here and taken off
    // again in writeBack.
    btTransform t = makeTransform(position + rotation * b.com, rotation);
    b.body->setWorldTransform(t);
    // A kinematic body keeps its last pose here so the step sees it move (and pushes what it meets).
    if (!b.kinematic)
        b.body->setInterpolationWorldTransform(t);
    if (b.body->isInWorld())
        world->updateSingleAabb(b.body.get());
    b.body->activate(true);
}

// The order matters: a rebuilt compound asks for new mass properties and a new placement, and
// applyMassAndFactors is what puts the body in the world. The pose therefore comes last.
void PhysicsWorld::Impl::syncBody(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    // Read before applyMassAndFactors, which adds the body to the world.
    bool fresh = !b.body->isInWorld();
    if (b.shapeDirty)
        rebuildCompound(b);
    if (rb.centerOfMass() != b.com)
        rebuildCompound(b);
    bool sameMass = rb.mass == b.requestedMass || (std::isnan(rb.mass) && std::isnan(b.requestedMass));
    if (b.massDirty || !sameMass || rb.isKinematic != b.kinematic || rb.constraints != b.constraints)
        applyMassAndFactors(b);
    Transform& t = rb.transform();
    std::optional<Vec3> movePosition = rb.takeMovePosition();
    std::optional<Quat> moveRotation = rb.takeMoveRotation();
    if (movePosition || moveRotation)
        t.setPositionAndRotation(movePosition.value_or(t.position()), moveRotation.value_or(t.rotation()));
    // Read after the move requests have reached the transform, so they are placed in this same
    // pass.
    std::uint64_t version = t.worldVersion();
    if (version == b.version)
        return;
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!isFinite(p) || !isFinite(q)) {
        log::warn("Rigidbody on '{}': its transform is not a number; the body stays where it was", rb.name());
        // Remembered although the pose is refused, so the warning comes once per change and not on
        // each pass.
        b.version = version;
        return;
    }
    placeBody(b, p, q);
    // A new body has no earlier pose. Without this a kinematic one would seem to have swept here
    // from wherever its blank pose was, and would push things at that speed.
    if (fresh)
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.version = version;
}

// ---- the step's own integration ----------------------------------------------------------------

void PhysicsWorld::Impl::integrate(Vec3 gravity, float dt) {
    for (BodyRecord* bp : bodyOrder) {
        BodyRecord& b = *bp;
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        // Taken ahead of the kinematic exit, so forces given to a kinematic body are fetched and
        // dropped, not applied.
        BodyCommands commands = rb.takeCommands();
        Vec3 setLinear, setAngular;
        bool set = rb.takeVelocitySet(setLinear, setAngular);
        bool wake = rb.takeWake();
        if (b.kinematic) {
            b.linear = b.startLinear = toVec(body.getLinearVelocity());
            b.angular = b.startAngular = toVec(body.getAngularVelocity());
            continue;
        }
        if (set || wake || commands.any() || b.hasWheels)
            body.activate(true);
        if (b.hasWheels)
            body.setDeactivationTime(0.0f);
        if (!body.isActive()) {
            // An inactive body gets no gravity, so it stays at rest until something wakes it.
            b.linear = b.angular = b.startLinear = b.startAngular = Vec3(0);
            continue;
        }
        b.linear = set ? setLinear : toVec(body.getLinearVelocity());
        b.angular = set ? setAngular : toVec(body.getAngularVelocity());
        // The start velocities are those before this step's commands and gravity.
        b.startLinear = b.linear;
        b.startAngular = b.angular;
        // commands.linear and commands.angular are velocity changes, so only the axis factors
        // apply; the angular impulse has to go through the inertia.
        b.linear += commands.linear * b.linearFactor;
        b.applyAngularImpulse(commands.angularImpulse);
        b.angular += commands.angular * b.angularFactor;
        // Gravity is an acceleration and needs no mass: -9.81 over 0.02 s adds -0.196 m/s.
        if (rb.useGravity)
            b.linear += gravity * dt * b.linearFactor;
    }
}

void PhysicsWorld::Impl::damp(float dt) {
    for (BodyRecord* bp : bodyOrder) {
        BodyRecord& b = *bp;
        if (b.kinematic || !b.body->isActive())
            continue;
        Rigidbody& rb = *b.rigidbody;
        // Drag that is negative, infinite or not a number counts as none.
        float drag = std::isfinite(rb.drag) ? std::max(rb.drag, 0.0f) : 0.0f;
        float angularDrag = std::isfinite(rb.angularDrag) ? std::max(rb.angularDrag, 0.0f) : 0.0f;
        // Dividing by 1 + drag * dt slows the body without ever reversing it: drag 100 at 0.02 s
        // leaves a third, where 1 - drag * dt would give -1.
        b.linear *= (1.0f / (1.0f + drag * dt)) * b.linearFactor;
        b.angular *= (1.0f / (1.0f + angularDrag * dt)) * b.angularFactor;
        if (!isFinite(b.linear) || !isFinite(b.angular)) {
            // Stopped before the values reach Bullet, where they could spread to other bodies
            // through contacts.
            log::warn("Rigidbody on '{}': velocity became not a number; stopped", rb.name());
            b.linear = Vec3(0);
            b.angular = Vec3(0);
        }
        b.body->setLinearVelocity(toBt(b.linear));
        b.body->setAngularVelocity(toBt(b.angular));
    }
}

// Carries Bullet's results to the components. Only active dynamic bodies have their transform
// written: a kinematic one is led by its transform, and a sleeping one has not moved.
void PhysicsWorld::Impl::writeBack() {
    for (BodyRecord* bp : bodyOrder) {
        BodyRecord& b = *bp;
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        Vec3 linear = toVec(body.getLinearVelocity()) * b.linearFactor;
        Vec3 angular = toVec(body.getAngularVelocity()) * b.angularFactor;
        if (!b.kinematic && body.isActive()) {
            const btTransform& t = body.getWorldTransform();
            Quat q = glm::normalize(toQuat(t.getRotation()));
            rb.transform().setPositionAndRotation(toVec(t.getOrigin()) - q * b.com, q);
        }
        rb.stepped(linear, angular, !b.kinematic && !body.isActive());
        // Recorded after the write above, so the next syncBody does not take the step's own motion
        // for a move made by the game.
        b.version = rb.transform().worldVersion();
        // Triggers are not part of the compound, so they are carried along by hand; noting their
        // version spares syncCollider from placing them again.
        for (ColliderRecord* r : b.triggers) {
            placeOwnObject(*r);
            r->version = r->collider->transform().worldVersion();
        }
    }
}

} // namespace ks
