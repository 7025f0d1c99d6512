/*
 * Keeps a record for each rigidbody, collider and joint that has been added and steps the Box2D
 * world built from them. Adding only files a record; the Box2D object is made by prepare in the
 * next fixed step. Removing acts at once and frees the Box2D object before its record. Each step
 * then writes the poses back before the hooks run, so hooks see the moved transforms. Records
 * point at one another, so those pointers must be cleared before a body goes.
 */
#include "engine/physics2d/physics2d_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d_impl.h"

namespace ks {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <class R, class C>
void eraseRecord(std::vector<std::unique_ptr<R>>& list, C* component, auto&& field) {
    std::erase_if(list, [&](const std::unique_ptr<R>& r) { return r.get()->*field == component; });
}

// The result points at the record itself, so it survives growth of the list but not eraseRecord.
template <class R, class C>
R* findRecord(const std::vector<std::unique_ptr<R>>& list, const C* component, auto&& field) {
    for (auto& r : list)
        if (r.get()->*field == component)
            return r.get();
    return nullptr;
}

} // namespace

Physics2DWorld::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    // Box2D keeps this pointer and calls BeginContact through it, so an Impl must stay at one
    // address.
    world.SetContactListener(this);
}

Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {}

Physics2DWorld::~Physics2DWorld() = default;

Vec2 Physics2DWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics2DWorld::setGravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        log::warn("2D gravity ({}, {}) is not a number; kept as it was", gravity.x, gravity.y);
        return;
    }
    impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2DWorld::fixedStep(World& world) {
    impl_->prepare();
    impl_->world.Step(World::kFixedStep, kVelocityIterations, kPositionIterations);
    impl_->writeBack();
    impl_->findTriggerEnters();
    // Hooks run last, outside Step, when the Box2D world is unlocked and components may be added
    // or removed.
    impl_->deliver(world);
}

void Physics2DWorld::sceneUnloaded(World&) {
    impl_->events.clear();
    // With the old pairs forgotten, triggers that still overlap in the next step count as new.
    impl_->overlaps.clear();
}

// ---- membership --------------------------------------------------------------------------------

void Physics2DWorld::add(Rigidbody2D& body) {
    if (impl_->recordOf(&body))
        return;
    auto record = std::make_unique<Body2DRecord>();
    record->rigidbody = &body;
    record->object = &body.object();
    impl_->bodies.push_back(std::move(record));
    impl_->topologyDirty = true;
}

void Physics2DWorld::remove(Rigidbody2D& body) {
    Body2DRecord* record = impl_->recordOf(&body);
    if (!record)
        return;
    // destroyBody needs the record, so the erase comes after it. The colliders it detaches find
    // another owner or get a stand in the next step.
    impl_->destroyBody(*record);
    eraseRecord(impl_->bodies, &body, &Body2DRecord::rigidbody);
    impl_->topologyDirty = true;
}

void Physics2DWorld::add(Collider2D& collider) {
    if (findRecord(impl_->fixtures, &collider, &FixtureRecord::collider))
        return;
    auto record = std::make_unique<FixtureRecord>();
    // Ids are not reused, so a pair left in `overlaps` by a removed collider cannot be taken for a
    // later one.
    record->id = impl_->nextId++;
    record->collider = &collider;
    impl_->fixtures.push_back(std::move(record));
    impl_->topologyDirty = true;
}

void Physics2DWorld::remove(Collider2D& collider) {
    FixtureRecord* record = findRecord(impl_->fixtures, &collider, &FixtureRecord::collider);
    if (!record)
        return;
    impl_->destroyFixture(*record);
    eraseRecord(impl_->fixtures, &collider, &FixtureRecord::collider);
}

void Physics2DWorld::add(Joint2D& joint) {
    if (findRecord(impl_->joints, &joint, &JointRecord::joint))
        return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    impl_->joints.push_back(std::move(record));
}

void Physics2DWorld::remove(Joint2D& joint) {
    JointRecord* record = findRecord(impl_->joints, &joint, &JointRecord::joint);
    if (!record)
        return;
    impl_->destroyLink(*record);
    eraseRecord(impl_->joints, &joint, &JointRecord::joint);
}

Rigidbody2D* Physics2DWorld::bodyOf(const Collider2D& collider) const {
    FixtureRecord* record = findRecord(impl_->fixtures, &collider, &FixtureRecord::collider);
    // `target` is set by attachFixtures in a step; before that, or for a collider on a stand, the
    // owner is looked up afresh.
    if (record && record->target)
        return record->target->rigidbody;
    Body2DRecord* owner = impl_->ownerOf(collider);
    return owner ? owner->rigidbody : nullptr;
}

bool Physics2DWorld::linked(const Joint2D& joint) const {
    JointRecord* record = findRecord(impl_->joints, &joint, &JointRecord::joint);
    // False between add and the next fixed step, as the link is made in prepare.
    return record && record->link;
}

// ---- records -----------------------------------------------------------------------------------

Body2DRecord* Physics2DWorld::Impl::recordOf(const Rigidbody2D* rb) const {
    return rb ? findRecord(bodies, rb, &Body2DRecord::rigidbody) : nullptr;
}

// Walks from the collider's own object up through its parents, and the nearest rigidbody with a
// record wins. One that has been removed from the world is passed over.
Body2DRecord* Physics2DWorld::Impl::ownerOf(const Collider2D& collider) const {
    for (Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->object().getComponents<Rigidbody2D>())
            if (Body2DRecord* record = recordOf(rb))
                return record;
    return nullptr;
}

void Physics2DWorld::Impl::destroyBody(Body2DRecord& record) {
    // Box2D frees a body's joints and fixtures with it; forget them first.
    for (auto& j : joints)
        if (j->own == &record || j->other == &record)
            destroyLink(*j);
    for (auto& f : fixtures)
        if (f->body() == &record) {
            // Only the pointer is cleared, as DestroyBody below frees the fixture itself. A stand
            // stays with its collider and can be given a new body.
            f->fixture = nullptr;
            if (f->target == &record)
                f->target = nullptr;
        }
    if (record.body)
        world.DestroyBody(record.body);
    record.body = nullptr;
    record.poseKnown = false;
}

void Physics2DWorld::Impl::destroyFixture(FixtureRecord& record) {
    Body2DRecord* body = record.body();
    if (record.fixture && body && body->body) {
        body->body->DestroyFixture(record.fixture);
        // DestroyFixture recomputes the mass from what is left, so applyMass must run again.
        body->massDirty = true;
    }
    record.fixture = nullptr;
    if (record.stand)
        destroyBody(*record.stand);
}

// Has to run while both bodies exist, because Box2D frees a joint along with either body and
// `link` would then dangle. On a record without a link it only clears the pointers.
void Physics2DWorld::Impl::destroyLink(JointRecord& record) {
    if (record.link)
        world.DestroyJoint(record.link);
    record.link = nullptr;
    record.own = nullptr;
    record.other = nullptr;
}

} // namespace ks
