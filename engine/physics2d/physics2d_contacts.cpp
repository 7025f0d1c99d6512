// After each step: poses back to the transforms, new touches found, and the contact hooks called.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d_impl.h"

namespace ks {

namespace {

Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

FixtureRecord* fixtureRecord(b2Fixture* f) {
    return reinterpret_cast<FixtureRecord*>(f->GetUserData().pointer);
}

/// The objects that hear about a collider's contacts: its own, and its body's when that is another.
std::vector<Object*> listeners(Collider2D& collider) {
    std::vector<Object*> out{&collider.object()};
    if (Rigidbody2D* rb = collider.attachedRigidbody())
        if (&rb->object() != &collider.object())
            out.push_back(&rb->object());
    return out;
}

template <class F> void eachListener(World& world, Collider2D& collider, const char* hook, F&& f) {
    for (Object* o : listeners(collider)) {
        const auto& list = o->components();
        // The index and the size read on each pass keep the loop valid if a hook makes this list
        // grow.
        for (size_t i = 0; i < list.size(); ++i) {
            Component& c = *list[i];
            if (c.isActiveAndEnabled())
                world.guardedHook(c, hook, [&] { f(c); });
        }
    }
}

// The event's normal runs from a to b, so it is negated for a. With a moving at (3, 0) into a
// resting b and normal (1, 0), a sees normal (-1, 0) and relative velocity (-3, 0), while b sees
// (1, 0) and (3, 0).
Collision2D seenFrom(const ContactEvent& e, Collider2D& self, Collider2D& other, bool fromA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.point = e.point;
    c.normal = fromA ? -e.normal : e.normal;
    c.relativeVelocity = fromA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    return c;
}

} // namespace

// The stands of lone colliders live in their FixtureRecords and not in `bodies`, so each record
// here has a rigidbody to write to.
void Physics2DWorld::Impl::writeBack() {
    for (auto& record : bodies) {
        b2Body& body = *record->body;
        Rigidbody2D& rb = *record->rigidbody;
        Transform& t = record->object->transform();
        b2Vec2 p = body.GetPosition();
        float angle = body.GetAngle();
        // A body that has not moved leaves its transform untouched. Otherwise only x, y and the
        // turn about z are written; depth and the other two angles stay.
        if (p != record->lastPosition || angle != record->lastAngle) {
            Vec3 e = t.eulerAngles();
            t.setPosition(Vec3(p.x, p.y, t.position().z));
            t.setRotation(quatFromEuler(Vec3(e.x, e.y, glm::degrees(angle))));
            record->lastPosition = p;
            record->lastAngle = angle;
        }
        // Taken after the write, so that the next syncPose does not mistake this step's own result
        // for a move made elsewhere.
        record->poseVersion = t.worldVersion();
        rb.velocity_ = toVec(body.GetLinearVelocity());
        rb.angularVelocity_ = glm::degrees(body.GetAngularVelocity());
    }
}

// Box2D calls this from inside Step, while its world is locked against changes, so the touch is
// only queued and the hooks wait for deliver.
void Physics2DWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Triggers are found by their own overlap pass, for every kind of body.
    if (fa->IsSensor() || fb->IsSensor())
        return;
    FixtureRecord* a = fixtureRecord(fa);
    FixtureRecord* b = fixtureRecord(fb);
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    int points = contact->GetManifold()->pointCount;
    b2Vec2 point = m.points[0];
    // Two manifold points, as when a box lands flat, are reduced to their middle: (0, 0) and (2,
    // 0) give (1, 0).
    if (points == 2)
        point = 0.5f * (m.points[0] + m.points[1]);
    ContactEvent e;
    // Handles, because a hook run for an earlier event may destroy this collider before its own
    // event is delivered.
    e.a = Handle<Collider2D>(a->collider);
    e.b = Handle<Collider2D>(b->collider);
    e.point = toVec(point);
    e.normal = toVec(m.normal);
    // Read now, before the solver answers this contact; after the step these would be the
    // velocities of the rebound.
    e.velocityA = toVec(fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
    e.velocityB = toVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(point));
    events.push_back(e);
}

// Box2D makes no contact between two bodies when neither is dynamic, so each sensor searches for
// its own overlaps here. Comparing the pairs with those of the last step leaves only the new ones
// as events.
void Physics2DWorld::Impl::findTriggerEnters() {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
    for (auto& record : fixtures) {
        b2Fixture* self = record->fixture;
        if (!self || !self->IsSensor())
            continue;
        Query q;
        world.QueryAABB(&q, self->GetAABB(0));
        for (b2Fixture* other : q.found) {
            if (other->GetBody() == self->GetBody())
                continue;
            // The query compares bounding boxes only; this tests the real shapes.
            if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(),
                               other->GetBody()->GetTransform()))
                continue;
            std::uint64_t ida = record->id;
            std::uint64_t idb = fixtureRecord(other)->id;
            // Lower id first, so two triggers that find each other give the same pair: 7 finding 3
            // and 3 finding 7 both store (3, 7), and unique drops one.
            now.emplace_back(std::min(ida, idb), std::max(ida, idb));
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    for (auto& pair : now) {
        if (std::binary_search(overlaps.begin(), overlaps.end(), pair))
            continue;
        ContactEvent e;
        e.trigger = true;
        for (auto& record : fixtures) {
            if (record->id == pair.first)
                e.a = Handle<Collider2D>(record->collider);
            if (record->id == pair.second)
                e.b = Handle<Collider2D>(record->collider);
        }
        events.push_back(e);
    }
    // Replacing the list forgets pairs that have parted, so they raise a new enter when they meet
    // again. It stays sorted for the next step's binary search.
    overlaps = std::move(now);
}

void Physics2DWorld::Impl::deliver(World& world) {
    std::vector<ContactEvent> batch;
    // Hooks run while the batch is walked; with the events swapped out, clearing or filling
    // `events` does not disturb this loop.
    batch.swap(events);
    // One enter per pair of colliders and step.
    std::vector<std::pair<Collider2D*, Collider2D*>> seen;
    for (const ContactEvent& e : batch) {
        Collider2D* a = e.a.peek();
        Collider2D* b = e.b.peek();
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled())
            continue;
        // Ordered by address, so the pair matches whichever side was reported first.
        std::pair<Collider2D*, Collider2D*> key = a < b ? std::pair(a, b) : std::pair(b, a);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        if (e.trigger) {
            eachListener(world, *a, "onTriggerEnter2D", [&](Component& c) { c.onTriggerEnter2D(*b); });
            eachListener(world, *b, "onTriggerEnter2D", [&](Component& c) { c.onTriggerEnter2D(*a); });
            continue;
        }
        Collision2D forA = seenFrom(e, *a, *b, true);
        Collision2D forB = seenFrom(e, *b, *a, false);
        eachListener(world, *a, "onCollisionEnter2D", [&](Component& c) { c.onCollisionEnter2D(forA); });
        eachListener(world, *b, "onCollisionEnter2D", [&](Component& c) { c.onCollisionEnter2D(forB); });
    }
}

} // namespace ks
