// Contacts: gathered from Bullet's manifolds after the step, de-duplicated per collider pair, and
// delivered as trigger and collision hooks once Bullet is done.
#include <algorithm>
#include <numeric>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_scene.h"
#include "engine/physics/rigidbody.h"

namespace ks {

namespace {

/// Points closer than this count as touching, metres.
constexpr float kTouching = 0.01f;

// Looks at keys alone, so a pair found in this step equals the same pair from the step before,
// whatever its point or count. The merge walk and the binary search in deliverContacts both need
// lists sorted in exactly this order.
bool byKey(const ContactPair& x, const ContactPair& y) {
    return x.key() < y.key();
}

/// Sorts and merges the pairs found from several points or manifolds. The sort moves positions, not the
/// pairs themselves: the same comparisons give the same order for a fraction of the copying.
void settle(std::vector<ContactPair>& pairs, std::vector<std::uint32_t>& order,
            std::vector<ContactPair>& merged) {
    order.resize(pairs.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t i, std::uint32_t j) {
        const ContactPair& x = pairs[i];
        const ContactPair& y = pairs[j];
        // Within one key the smallest separation sorts first, so the deepest point stands for the
        // pair after merging. Points at 0.005, -0.02 and -0.01 become one entry that keeps -0.02
        // and has the three counts added up.
        return x.key() < y.key() || (x.key() == y.key() && x.point.separation < y.point.separation);
    });
    merged.clear();
    for (std::uint32_t i : order) {
        if (!merged.empty() && merged.back().key() == pairs[i].key()) {
            merged.back().count += pairs[i].count;
            continue;
        }
        merged.push_back(pairs[i]);
    }
    // The unsorted pairs end up in `merged`, which the next call clears, so both buffers keep
    // their capacity from step to step.
    pairs.swap(merged);
}

/// Runs a hook on every live component of the collider's object and of its body's object.
template <class F> void notify(World& world, Collider& self, Rigidbody* body, const char* hook, F&& call) {
    Object* targets[2] = {&self.object(), body ? &body->object() : nullptr};
    // A body on the collider's own object would otherwise make every component there hear the hook
    // twice.
    if (targets[1] == targets[0])
        targets[1] = nullptr;
    for (Object* o : targets) {
        if (!o)
            continue;
        const auto& list = o->components();
        // Walked by index with the size read again on each pass, because a hook may add components
        // to this object and that could invalidate iterators.
        for (size_t i = 0; i < list.size(); ++i) {
            Component& c = *list[i];
            if (c.isActiveAndEnabled())
                world.guardedHook(c, hook, [&] { call(c); });
        }
    }
}

} // namespace

// An object marked kColliderRecord points straight at its collider's record. One marked
// kBodyRecord stands for all the colliders of a body, and `child` chooses among them. Anything
// else, or a body without children, gives nullptr, which callers must check.
ColliderRecord* PhysicsWorld::Impl::recordAt(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kColliderRecord)
        return static_cast<ColliderRecord*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyRecord)
        return nullptr;
    auto* b = static_cast<BodyRecord*>(o->getUserPointer());
    if (b->children.empty())
        return nullptr;
    // A shape that is not compound has no useful child index (the ray cast passes -1 for it), so
    // an index out of range means the first child.
    if (child < 0 || child >= static_cast<int>(b->children.size()))
        child = 0;
    return b->children[static_cast<size_t>(child)];
}

Collider* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int child) const {
    ColliderRecord* r = recordAt(o, child);
    return r ? r->collider : nullptr;
}

namespace {

bool isPhysicsPart(const Component& c) {
    return dynamic_cast<const Collider*>(&c) || dynamic_cast<const Rigidbody*>(&c);
}

} // namespace

bool PhysicsWorld::Impl::heard(ColliderRecord& r) const {
    // Contacts nobody can hear are not tracked: most of a road's pairs are props resting on it.
    Object& own = r.collider->object();
    Object* body = r.body ? &r.body->rigidbody->object() : nullptr;
    size_t count = own.components().size() + (body ? body->components().size() : 0);
    // The component scan runs again only when this total differs from the stored one. When the
    // body sits on the collider's own object its components are counted twice, which does no harm:
    // the total is only compared with an earlier total.
    if (count == r.componentCount)
        return r.listened;
    r.componentCount = count;
    r.listened = false;
    for (Object* o : {&own, body})
        if (o)
            for (auto& c : o->components())
                r.listened = r.listened || !isPhysicsPart(*c);
    return r.listened;
}

void PhysicsWorld::Impl::gatherContacts() {
    triggersNow.clear();
    touchNow.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = ((o0->getCollisionFlags() | o1->getCollisionFlags()) &
                        btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
        // A trigger needs real overlap, while solid shapes also touch across a small gap: a
        // distance of 0.005 is a contact for a solid pair and none for a trigger.
        float limit = trigger ? 0.0f : kTouching;
        // A manifold between single shapes names one pair; only compound bodies need each point's part.
        bool perPoint = o0->getCollisionShape()->isCompound() || o1->getCollisionShape()->isCompound();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& point = m->getContactPoint(k);
            if (point.getDistance() >= limit)
                continue;
            ColliderRecord* r0 = recordAt(o0, point.m_index0);
            ColliderRecord* r1 = recordAt(o1, point.m_index1);
            // One listening side is enough to keep the pair, since delivery serves both sides from
            // the same entry.
            if (!r0 || !r1 || r0 == r1 || !(heard(*r0) || heard(*r1)))
                continue;
            Collider* c0 = r0->collider;
            Collider* c1 = r1->collider;
            ContactPair pair;
            pair.trigger = trigger;
            pair.count = 1;
            // Normal from b to a: Bullet's points from body 1 towards body 0.
            Vec3 normal = toVec(point.m_normalWorldOnB);
            // Bullet may name the two bodies either way round. Putting the lower sequence first
            // gives the same two colliders the same entry in every step, and the normal turns with
            // the swap so that it still points from b to a.
            if (c0->sequence() > c1->sequence()) {
                std::swap(c0, c1);
                normal = -normal;
            }
            pair.a = c0;
            pair.b = c1;
            pair.first = c0->sequence();
            pair.second = c1->sequence();
            pair.point = {toVec(point.getPositionWorldOnB()), normal, point.getDistance()};
            (trigger ? triggersNow : touchNow).push_back(pair);
            // For single shapes, the first point within the limit speaks for the whole manifold,
            // so such a pair is added once with a count of 1.
            if (!perPoint)
                break;
        }
    }
    // Both calls share the same scratch buffers. The lists must be settled before delivery, which
    // depends on their order and on each key appearing once.
    settle(triggersNow, settleOrder, settled);
    settle(touchNow, settleOrder, settled);
}

void PhysicsWorld::Impl::deliverContacts() {
    World& w = *owner;
    auto live = [](const ContactPair& p) { return p.a->isActiveAndEnabled() && p.b->isActiveAndEnabled(); };
    auto bodyOf = [this](Collider* c) -> Rigidbody* {
        auto it = colliders.find(c);
        return it != colliders.end() && it->second->body ? it->second->body->rigidbody : nullptr;
    };
    auto trigger = [&](const ContactPair& p, const char* hook, void (Component::*fn)(Collider&)) {
        if (!live(p))
            return;
        notify(w, *p.a, bodyOf(p.a), hook, [&](Component& c) { (c.*fn)(*p.b); });
        // Hooks on the first side may have disabled either collider, so the pair is checked again
        // before the second side hears of it.
        if (live(p))
            notify(w, *p.b, bodyOf(p.b), hook, [&](Component& c) { (c.*fn)(*p.a); });
    };
    auto velocityOf = [this](Collider* c, Vec3 at) {
        auto it = colliders.find(c);
        BodyRecord* b = it != colliders.end() ? it->second->body : nullptr;
        return b ? b->pointVelocity(at) : Vec3(0);
    };
    auto collide = [&](const ContactPair& p) {
        if (!live(p))
            return;
        Vec3 at = p.point.point;
        // Velocity of b as seen from a; the other side gets it negated. With a falling at (0, -3,
        // 0) onto a static b, a receives (0, 3, 0) and b receives (0, -3, 0).
        Vec3 relative = velocityOf(p.b, at) - velocityOf(p.a, at);
        // Carries the single point kept by settle, even when the pair's count is higher.
        Collision forA{p.b, bodyOf(p.b), relative, {p.point}};
        notify(w, *p.a, bodyOf(p.a), "onCollisionEnter", [&](Component& c) { c.onCollisionEnter(forA); });
        if (!live(p))
            return;
        ContactPoint flipped{at, -p.point.normal, p.point.separation};
        Collision forB{p.a, bodyOf(p.a), -relative, {flipped}};
        notify(w, *p.b, bodyOf(p.b), "onCollisionEnter", [&](Component& c) { c.onCollisionEnter(forB); });
    };

    // Hooks may enable, disable or add colliders: those changes wait in `pending` until the end, so
    // the lists stay as they are while they are walked.
    const std::vector<ContactPair>& nowTriggers = triggersNow;
    const std::vector<ContactPair>& beforeTriggers = triggersBefore;
    const std::vector<ContactPair>& nowTouch = touchNow;
    const std::vector<ContactPair>& beforeTouch = touchBefore;

    // Walks both sorted lists side by side, always taking the smaller key. With A and B before and
    // B and C now, A gets exit, B gets stay, and C gets enter followed by stay in the same step.
    size_t i = 0, j = 0;
    while (i < nowTriggers.size() || j < beforeTriggers.size()) {
        if (j == beforeTriggers.size() ||
            (i < nowTriggers.size() && byKey(nowTriggers[i], beforeTriggers[j]))) {
            trigger(nowTriggers[i], "onTriggerEnter", &Component::onTriggerEnter);
            trigger(nowTriggers[i], "onTriggerStay", &Component::onTriggerStay);
            ++i;
        } else if (i == nowTriggers.size() || byKey(beforeTriggers[j], nowTriggers[i])) {
            trigger(beforeTriggers[j], "onTriggerExit", &Component::onTriggerExit);
            ++j;
        } else {
            trigger(nowTriggers[i], "onTriggerStay", &Component::onTriggerStay);
            ++i;
            ++j;
        }
    }
    // Only a pair missing from the previous step's list is reported, so a lasting contact calls
    // its hook once, and again only after a step without it.
    for (const ContactPair& p : nowTouch)
        if (!std::binary_search(beforeTouch.begin(), beforeTouch.end(), p, byKey))
            collide(p);
    // This step's lists become the ones to compare with next time. The older lists are reused as
    // buffers and cleared by the next gatherContacts.
    std::swap(triggersBefore, triggersNow);
    std::swap(touchBefore, touchNow);
}

} // namespace ks
