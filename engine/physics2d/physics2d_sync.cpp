// Before each step: bring the Box2D bodies, fixtures and joints in line with their components.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d_impl.h"
#include "engine/physics2d/spring_joint2d.h"

namespace ks {

namespace {

// Below this a box side or radius has no usable area for the solver.
constexpr float kMinExtent = 0.001f;

b2BodyType toBox2d(BodyType2D type) {
    switch (type) {
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        return b2_staticBody;
    case BodyType2D::Dynamic:
        break;
    }
    // Reached for Dynamic, and also for a value outside the enum.
    return b2_dynamicBody;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

float angleOf(const Transform& t) {
    return glm::radians(t.eulerAngles().z);
}

/// The shape is usable at this scale: finite, with a positive size.
bool usable(const ColliderShape2D& s, Vec2 scale) {
    if (!finite(s.offset) || !finite(scale))
        return false;
    // A circle takes the larger axis scale, as createFixture does: radius 0.5 at scale (1, 2)
    // counts as 1. A box needs both sides: size (1, 1) at scale (0.0005, 1) is too thin and is
    // refused.
    if (s.kind == ColliderShape2D::Kind::Circle)
        return std::isfinite(s.radius) && s.radius * std::max(scale.x, scale.y) >= kMinExtent;
    return finite(s.size) && s.size.x * scale.x >= kMinExtent && s.size.y * scale.y >= kMinExtent;
}

} // namespace

// The order matters. Bodies must exist before attachFixtures, which treats an owner without one as
// no owner. Fixtures go before syncBody, because building or destroying one marks the mass dirty.
// Joints go last, since createLink reads the poses and masses of both bodies.
void Physics2DWorld::Impl::prepare() {
    for (auto& b : bodies)
        if (!b->body)
            createBody(*b);
    if (topologyDirty)
        attachFixtures();
    for (auto& f : fixtures)
        syncFixture(*f);
    for (auto& b : bodies)
        syncBody(*b);
    for (auto& j : joints)
        syncJoint(*j);
}

void Physics2DWorld::Impl::createBody(Body2DRecord& record) {
    const Rigidbody2D* rb = record.rigidbody;
    // The defaults in Body2DRecord (gravity scale 1, no drag, free rotation) are also those of
    // b2BodyDef, so syncBody only has to apply what differs.
    b2BodyDef def;
    def.type = rb ? toBox2d(rb->bodyType) : b2_staticBody;
    record.body = world.CreateBody(&def);
    record.type = rb ? rb->bodyType : BodyType2D::Static;
    record.massDirty = true;
    // Forces the syncPose below to place the body, which Box2D has just made at the origin.
    record.poseKnown = false;
    syncPose(record);
    if (rb && finite(rb->velocity_) && std::isfinite(rb->angularVelocity_)) {
        record.body->SetLinearVelocity(toB2(rb->velocity_));
        record.body->SetAngularVelocity(glm::radians(rb->angularVelocity_));
    }
    topologyDirty = true;
}

void Physics2DWorld::Impl::attachFixtures() {
    topologyDirty = false;
    for (auto& f : fixtures) {
        Body2DRecord* owner = ownerOf(*f->collider);
        if (owner && !owner->body)
            owner = nullptr;
        // The fixture can stay when the owner is the same and there is a body record to sit on,
        // either the owner's or the collider's stand.
        if (owner == f->target && (owner || f->stand))
            continue;
        // Must come before `target` changes, because destroyFixture finds the old body through it.
        destroyFixture(*f);
        f->target = owner;
        // destroyFixture has already freed the stand's Box2D body; only the record is left to
        // drop.
        if (owner)
            f->stand.reset();
    }
}

void Physics2DWorld::Impl::syncFixture(FixtureRecord& record) {
    Collider2D& c = *record.collider;
    ColliderShape2D shape = c.shape();
    Vec3 lossy = c.transform().lossyScale();
    // A mirrored object has a negative scale but still needs positive extents: -2 becomes 2.
    Vec2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
    if (!usable(shape, scale)) {
        if (!record.warned)
            log::warn("{} on '{}' has a zero, negative or unreadable size; it collides with nothing",
                      c.classInfo().name, c.object().name());
        record.warned = true;
        // The record stays in the list, so the collider gets a fixture again as soon as its size
        // is usable.
        destroyFixture(record);
        return;
    }
    record.warned = false;
    // Box2D reports no new touch when a sensor turns solid in place, so a changed fixture is rebuilt.
    if (record.fixture && (shape != record.shape || scale != record.scale || c.isTrigger != record.trigger))
        destroyFixture(record);
    if (!record.target && !record.stand) {
        record.stand = std::make_unique<Body2DRecord>();
        record.stand->object = &c.object();
    }
    Body2DRecord& body = *record.body();
    // destroyFixture takes a stand's body down with the fixture, so a rebuilt lone collider needs
    // a new one here.
    if (!body.body)
        createBody(body);
    // Stands are not in `bodies` and syncBody does not reach them, so they follow their transform
    // from here.
    if (!body.rigidbody)
        syncPose(body);
    if (!record.fixture)
        createFixture(record, body);
    record.fixture->SetFriction(c.friction);
    record.fixture->SetRestitution(c.bounciness);
}

void Physics2DWorld::Impl::createFixture(FixtureRecord& record, Body2DRecord& body) {
    Collider2D& c = *record.collider;
    ColliderShape2D shape = c.shape();
    Vec3 lossy = c.transform().lossyScale();
    Vec2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
    // The collider's place on its body is taken now, from the two transforms.
    Vec3 centre = c.transform().transformPoint(Vec3(shape.offset, 0.0f));
    // Place and angle are stored relative to the body: with an unturned body at (5, 0) and the
    // collider's centre at (6, 1), local is (1, 1). Moving the collider against its body later
    // does not shift the fixture until it is rebuilt.
    b2Vec2 local = body.body->GetLocalPoint(b2Vec2(centre.x, centre.y));
    float angle = angleOf(c.transform()) - body.body->GetAngle();

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == ColliderShape2D::Kind::Circle) {
        circle.m_p = local;
        circle.m_radius = shape.radius * std::max(scale.x, scale.y);
        def.shape = &circle;
    } else {
        // SetAsBox takes half extents: size (2, 1) at scale (1.5, 1) gives 1.5 and 0.5.
        box.SetAsBox(0.5f * shape.size.x * scale.x, 0.5f * shape.size.y * scale.y, local, angle);
        def.shape = &box;
    }
    // An equal density only sets how the colliders share the weight; applyMass then scales the
    // total to the component's mass.
    def.density = 1.0f;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    // BeginContact and findTriggerEnters get from a fixture to its record through this pointer.
    // The record is held by unique_ptr, so its address stays the same while `fixtures` grows.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    record.fixture = body.body->CreateFixture(&def);
    record.shape = shape;
    record.scale = scale;
    record.trigger = c.isTrigger;
    // CreateFixture recomputes the body's mass from density, so the component's mass has to be
    // applied again.
    body.massDirty = true;
}

void Physics2DWorld::Impl::syncBody(Body2DRecord& record) {
    Rigidbody2D& rb = *record.rigidbody;
    b2Body& body = *record.body;
    // SetType makes Box2D recompute the mass, hence massDirty; the same goes for SetFixedRotation
    // below.
    if (rb.bodyType != record.type) {
        body.SetType(toBox2d(rb.bodyType));
        record.type = rb.bodyType;
        record.massDirty = true;
    }
    // A value that is not finite is ignored and the last good one stays in force. The body is
    // woken because a sleeping one would not respond to the new scale.
    if (std::isfinite(rb.gravityScale) && rb.gravityScale != record.gravityScale) {
        body.SetGravityScale(record.gravityScale = rb.gravityScale);
        body.SetAwake(true);
    }
    if (std::isfinite(rb.linearDrag) && rb.linearDrag != record.linearDrag)
        body.SetLinearDamping(record.linearDrag = std::max(rb.linearDrag, 0.0f));
    if (std::isfinite(rb.angularDrag) && rb.angularDrag != record.angularDrag)
        body.SetAngularDamping(record.angularDrag = std::max(rb.angularDrag, 0.0f));
    if (rb.freezeRotation != record.freezeRotation) {
        body.SetFixedRotation(record.freezeRotation = rb.freezeRotation);
        record.massDirty = true;
    }
    // NaN is unequal even to itself, so a NaN mass calls applyMass every step; record.warned keeps
    // that to one log line.
    if (record.massDirty || rb.mass != record.mass)
        applyMass(record);
    syncPose(record);
    // Without velocitySet_ the solver's own velocity is left alone. The flag is cleared below even
    // when the values are not finite and were skipped.
    if (rb.velocitySet_ && finite(rb.velocity_) && std::isfinite(rb.angularVelocity_)) {
        body.SetLinearVelocity(toB2(rb.velocity_));
        body.SetAngularVelocity(glm::radians(rb.angularVelocity_));
    }
    rb.velocitySet_ = false;
    if (finite(rb.force_) && rb.force_ != Vec2(0.0f))
        body.ApplyForceToCenter(toB2(rb.force_), true);
    // The force lasts for one step, and one that is not finite is dropped here too.
    rb.force_ = Vec2(0.0f);
}

void Physics2DWorld::Impl::applyMass(Body2DRecord& record) {
    Rigidbody2D& rb = *record.rigidbody;
    record.mass = rb.mass;
    record.massDirty = false;
    // After a mass of 5, a change to -1 leaves the body at 5; before any valid mass it weighs 1.
    if (std::isfinite(rb.mass) && rb.mass > 0.0f) {
        record.validMass = rb.mass;
        record.warned = false;
    } else if (!record.warned) {
        log::warn("Rigidbody2D on '{}' has mass {}; it keeps {}", rb.object().name(), rb.mass,
                  record.validMass);
        record.warned = true;
    }
    // Box2D gives only dynamic bodies a mass. A later change to Dynamic sets massDirty, so
    // validMass is applied then.
    if (record.type != BodyType2D::Dynamic)
        return;
    // The body weighs what the component says; the colliders only give its centre and inertia.
    record.body->ResetMassData();
    b2MassData data;
    record.body->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia scales with the mass: if the colliders give mass 4 and inertia 6, a component
        // mass of 2 makes the inertia 3. ResetMassData above keeps an earlier scaling from being
        // scaled again.
        data.I *= record.validMass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = record.validMass;
    record.body->SetMassData(&data);
}

void Physics2DWorld::Impl::syncPose(Body2DRecord& record) {
    Transform& t = record.object->transform();
    std::uint64_t version = t.worldVersion();
    // An unchanged version means nothing but writeBack has touched the transform, and the
    // simulated pose stands.
    if (record.poseKnown && version == record.poseVersion)
        return;
    Vec3 p = t.position();
    float angle = angleOf(t);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        log::warn("'{}' has a position that is not a number; its 2D body stays where it was",
                  t.object().name());
    } else {
        record.body->SetTransform(b2Vec2(p.x, p.y), angle);
        if (record.body->GetType() != b2_staticBody)
            record.body->SetAwake(true); // a sleeping body put in the air must fall
        // Matching the pose just set lets writeBack see a body that then stays put as unmoved.
        record.lastPosition = b2Vec2(p.x, p.y);
        record.lastAngle = angle;
    }
    record.poseKnown = true;
    // Noted for an unreadable position as well, so the warning comes once per change and not every
    // step.
    record.poseVersion = version;
}

void Physics2DWorld::Impl::syncJoint(JointRecord& record) {
    Joint2D& joint = *record.joint;
    Body2DRecord* own = recordOf(joint.object().getComponent<Rigidbody2D>());
    Body2DRecord* other = recordOf(joint.connectedBody.peek());
    // Only a change of either body remakes the link; new anchors, limits or spring values do not
    // affect one already made.
    if (record.link && record.own == own && record.other == other)
        return;
    destroyLink(record);
    // A joint that fails here is tried again each step, so it links once its bodies are there;
    // record.warned limits the log to one line.
    if (!own || !other || own == other || !own->body || !other->body) {
        if (!record.warned)
            log::warn("{} on '{}' has no live {}; it links nothing", joint.classInfo().name,
                      joint.object().name(), own ? "connected body" : "Rigidbody2D of its own");
        record.warned = true;
        return;
    }
    record.own = own;
    record.other = other;
    record.link = createLink(record);
    record.warned = record.link == nullptr;
}

b2Joint* Physics2DWorld::Impl::createLink(JointRecord& record) {
    Joint2D& joint = *record.joint;
    b2Body* a = record.own->body;
    b2Body* b = record.other->body;
    if (!finite(joint.anchor) || !finite(joint.connectedAnchor)) {
        log::warn("{} on '{}' has an anchor that is not a number; it links nothing", joint.classInfo().name,
                  joint.object().name());
        return nullptr;
    }
    if (joint.autoConfigureConnectedAnchor) {
        // Goes through world space: with a at (0, 0), b at (3, 0), both unturned, and anchor (1,
        // 0), the connected anchor becomes (-2, 0). The result is written into the component.
        b2Vec2 p = b->GetLocalPoint(a->GetWorldPoint(toB2(joint.anchor)));
        joint.connectedAnchor = {p.x, p.y};
    }
    if (auto* spring = dynamic_cast<SpringJoint2D*>(&joint)) {
        b2DistanceJointDef def;
        def.Initialize(a, b, a->GetWorldPoint(toB2(joint.anchor)),
                       b->GetWorldPoint(toB2(joint.connectedAnchor)));
        if (spring->autoConfigureDistance)
            spring->distance = def.length;
        // Initialize has set def.length to the present distance between the anchors, which also
        // serves when the wanted distance is not finite. A negative distance becomes 0.
        def.length = std::isfinite(spring->distance) ? std::max(spring->distance, 0.0f) : def.length;
        def.collideConnected = joint.enableCollision;
        // A positive frequency gives a spring, free to stretch from 0 to FLT_MAX and drawn back to
        // its length by stiffness alone. Otherwise equal minimum and maximum make a rigid rod. The
        // stiffness is worked out from both masses at this moment.
        if (spring->frequency > 0.0f && std::isfinite(spring->frequency)) {
            def.minLength = 0.0f;
            def.maxLength = FLT_MAX;
            b2LinearStiffness(def.stiffness, def.damping, spring->frequency,
                              std::clamp(spring->dampingRatio, 0.0f, 1.0f), a, b);
        } else {
            def.minLength = def.maxLength = def.length;
        }
        return world.CreateJoint(&def);
    }
    if (auto* hinge = dynamic_cast<HingeJoint2D*>(&joint)) {
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = toB2(joint.anchor);
        def.localAnchorB = toB2(joint.connectedAnchor);
        // The present angle between the bodies becomes the hinge's zero. With a at 10 degrees and
        // b at 40, an upper limit of 45 lets b turn to 85 while a stays still.
        def.referenceAngle = b->GetAngle() - a->GetAngle();
        def.collideConnected = joint.enableCollision;
        def.enableLimit = hinge->useLimits;
        // Limits given the wrong way round are put in order: 30 and -30 become -30 to 30.
        def.lowerAngle = glm::radians(std::min(hinge->lowerAngle, hinge->upperAngle));
        def.upperAngle = glm::radians(std::max(hinge->lowerAngle, hinge->upperAngle));
        def.enableMotor = hinge->useMotor;
        def.motorSpeed = glm::radians(hinge->motorSpeed);
        def.maxMotorTorque = std::max(hinge->maxMotorTorque, 0.0f);
        return world.CreateJoint(&def);
    }
    // A new kind of joint needs its own branch above, or it ends here without a link.
    log::warn("{} on '{}' is not a joint kind the 2D world knows", joint.classInfo().name,
              joint.object().name());
    return nullptr;
}

} // namespace ks
