/*
 * Checks which contact hooks fire, how often, and what they carry. Small listener components are
 * attached to scene objects; stepping the world delivers the hooks to them, and the tests then
 * read their counters, log entries or side effects. Several listeners change the world from inside
 * a hook, by switching a body's type, destroying an object or creating one, and the tests step on
 * afterwards to see that the change took hold.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics2d/fixture.h"

using namespace ks;
using ks::test::ContactLog;
using ks::test::Physics2DScene;
using Entries = std::vector<std::string>;

namespace {

/// A loose part: kinematic with a trigger box until it meets the ground, then a solid falling body.
struct LoosePart : Component {
    KS_COMPONENT(LoosePart)
    int hits = 0;
    // Counts solid contacts with the tagged ground, which become possible once the trigger hook
    // has made the collider solid.
    int landings = 0;
    void onTriggerEnter2D(Collider2D& other) override {
        if (!other.object().compareTag("maa"))
            return;
        ++hits;
        // Both changes are needed: a dynamic body whose collider is still a trigger would fall
        // through the ground, and a solid but kinematic one would not fall at all.
        object().requireComponent<Rigidbody2D>().bodyType = BodyType2D::Dynamic;
        object().requireComponent<BoxCollider2D>().isTrigger = false;
    }
    void onCollisionEnter2D(const Collision2D& c) override {
        if (c.tag() == "maa")
            ++landings;
    }
};
void LoosePart::describe(Describe<LoosePart>& d) {
    d.name("LoosePart");
}

/// Destroys whatever it touches.
struct Crusher : Component {
    // The hook destroys the other object while its contact is still being reported, so the world
    // has to cope with losing a body at that moment.
    KS_COMPONENT(Crusher)
    void onCollisionEnter2D(const Collision2D& c) override { world().destroy(c.object()); }
};
void Crusher::describe(Describe<Crusher>& d) {
    d.name("Crusher");
}

/// Keeps the last collision it heard of.
struct NormalProbe : Component {
    KS_COMPONENT(NormalProbe)
    Collision2D* out = nullptr;
    // Copies the collision, so the test can read it after the hook has returned. The pointer has
    // to be set before the first contact, as it is used unchecked.
    void onCollisionEnter2D(const Collision2D& c) override { *out = c; }
};

/// Drops a new crate from above whenever something lands on it, once.
struct Spawner : Component {
    KS_COMPONENT(Spawner)
    bool spawned = false;
    void onCollisionEnter2D(const Collision2D&) override {
        // The new crate lands on the same ground and calls this hook again; without the flag every
        // landing would drop one more crate.
        if (spawned)
            return;
        spawned = true;
        world().build([&] {
            Object& o = world().create("spawned");
            o.transform().setPosition(Vec3(5.0f, 3.0f, 0.0f));
            o.addComponent<Rigidbody2D>();
            o.addComponent<BoxCollider2D>();
        });
    }
};
void Spawner::describe(Describe<Spawner>& d) {
    d.name("Spawner");
}
void NormalProbe::describe(Describe<NormalProbe>& d) {
    d.name("NormalProbe");
}

// Returns the object it was given, so a call can wrap the one that creates the object.
Object& withLog(Object& o) {
    o.world().build([&] { o.addComponent<ContactLog>(); });
    return o;
}

// Refers to the live list inside the component, so a later call also shows entries added since.
const Entries& entries(Object& o) {
    return o.requireComponent<ContactLog>().entries;
}

} // namespace

TEST(Contacts2D, CollisionEnterReachesBothSidesOnceWithTheOthersTag) {
    Physics2DScene s;
    Object& ground = withLog(s.ground());
    Object& crate = withLog(s.box("crate", {0.0f, 2.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic));
    crate.setTag("este");
    Collision2D last;
    s.world.build([&] { crate.addComponent<NormalProbe>().out = &last; });
    s.steps(200);
    // The crate rests on the ground for most of the 200 steps, and the single entry shows that a
    // lasting contact is not reported again.
    EXPECT_EQ(entries(crate), (Entries{"collision:ground:maa"}));
    EXPECT_EQ(entries(ground), (Entries{"collision:crate:este"}));
    EXPECT_NEAR(last.normal.y, 1.0f, 1e-4f) << "the normal points from the ground to the crate";
    // A 1.5 m drop ends at about sqrt(2 * 9.81 * 1.5) = 5.4 m/s, so the reported speed has to be
    // the one before the contact stops the crate.
    EXPECT_GT(last.relativeVelocity.y, 4.0f) << "the ground comes up at the falling crate";
    EXPECT_EQ(last.rigidbody, nullptr) << "the ground has no body of its own";
    // Seen from the listener, this is its own collider, while the object and tag in the collision
    // belong to the other side.
    EXPECT_EQ(last.otherCollider, crate.getComponent<BoxCollider2D>());
}

TEST(Contacts2D, KinematicTriggerMeetsStaticGround) {
    Physics2DScene s;
    Object& ground = withLog(s.ground());
    Object& light = withLog(s.box("light", {0.0f, 3.0f}, {0.2f, 0.2f}, BodyType2D::Kinematic));
    light.requireComponent<BoxCollider2D>().isTrigger = true;
    // The values are exact in binary, so the last pass is at y = 0. The box is 0.1 m in half
    // height: at 0.25 it is still clear, and the first overlap comes with the last step.
    for (float y = 3.0f; y > -0.05f; y -= 0.25f) {
        light.transform().setPosition(Vec3(0.0f, y, 0.0f));
        s.steps(1);
    }
    s.steps(10); // still overlapping: no second enter
    EXPECT_EQ(entries(light), (Entries{"trigger:ground:maa"}));
    EXPECT_EQ(entries(ground), (Entries{"trigger:light:Untagged"}));

    light.transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
    // The step in between lets the overlap end. With both moves before one step, the box would not
    // be seen to leave.
    s.steps(1);
    light.transform().setPosition(Vec3(0.0f, 0.0f, 0.0f));
    s.steps(1);
    EXPECT_EQ(entries(light).size(), 2u) << "leaving and coming back is a new enter";
}

TEST(Contacts2D, TriggerSwitchedSolidInItsHookFallsAndLands) {
    Physics2DScene s;
    s.ground();
    Object& light = s.box("light", {0.0f, 0.05f}, {0.2f, 0.2f}, BodyType2D::Kinematic);
    light.requireComponent<BoxCollider2D>().isTrigger = true;
    // Lifts the box clear of the ground before the listener is added, so the first hit comes from
    // the deliberate move below.
    light.transform().setPosition(Vec3(0.0f, 0.5f, 0.0f));
    s.world.build([&] { light.addComponent<LoosePart>(); });
    s.steps(2);
    // The bottom is now 5 cm inside the ground. Once solid, the box has to be pushed out to y =
    // 0.1, half its height.
    light.transform().setPosition(Vec3(0.0f, 0.05f, 0.0f));
    s.steps(1);
    auto& part = light.requireComponent<LoosePart>();
    EXPECT_EQ(part.hits, 1);
    s.steps(100);
    EXPECT_EQ(part.hits, 1) << "a solid collider makes no more trigger contacts";
    EXPECT_EQ(part.landings, 1);
    EXPECT_NEAR(light.transform().position().y, 0.1f, 0.02f) << "it rests on the ground";
}

TEST(Contacts2D, DynamicTriggerPassesThroughAndReports) {
    Physics2DScene s;
    s.ground();
    Object& ghost = withLog(s.box("ghost", {0.0f, 2.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic));
    ghost.requireComponent<BoxCollider2D>().isTrigger = true;
    s.steps(100);
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_EQ(entries(ghost), (Entries{"trigger:ground:maa"}));
}

TEST(Contacts2D, DisabledListenerHearsNothing) {
    Physics2DScene s;
    s.ground();
    Object& crate = withLog(s.box("crate", {0.0f, 1.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic));
    // Only the listener is switched off; the crate still falls and lands, so there is a contact it
    // could have heard of.
    crate.requireComponent<ContactLog>().setEnabled(false);
    s.steps(100);
    EXPECT_TRUE(entries(crate).empty());
}

TEST(Contacts2D, BodiesDestroyedOrCreatedInAHookApplyAfterTheStep) {
    Physics2DScene s;
    Object& press = s.ground();
    s.world.build([&] { press.addComponent<Crusher>(); });
    // The crates stand 2 m apart and are 1 m wide, so they touch the ground and not one another.
    // Equal heights make them land together, which puts several destroys into one step.
    for (int i = 0; i < 3; ++i)
        s.box("crate" + std::to_string(i), {2.0f * static_cast<float>(i), 1.0f}, {1.0f, 1.0f},
              BodyType2D::Dynamic);
    s.steps(100);
    EXPECT_EQ(s.world.find("crate0"), nullptr);
    EXPECT_EQ(s.world.find("crate2"), nullptr);

    // A crate dropped where the others were meets the ground like the first ones did.
    s.box("late", {0.0f, 1.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    // The 0.5 m drop takes about 16 steps, so 30 are enough for the landing and the destroy.
    s.steps(30);
    EXPECT_EQ(s.world.find("late"), nullptr);
}

TEST(Contacts2D, BodyCreatedInAHookJoinsAfterTheStep) {
    Physics2DScene s;
    Object& ground = s.ground();
    s.world.build([&] { ground.addComponent<Spawner>(); });
    s.box("crate", {0.0f, 1.0f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    // Two drops follow one another: about 0.3 s for the first crate and 0.7 s for the spawned one,
    // within the 2 s stepped here.
    s.steps(100);
    Object* spawned = s.world.find("spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_NEAR(spawned->transform().position().y, 0.5f, 0.02f) << "it fell and landed like any other";
}
