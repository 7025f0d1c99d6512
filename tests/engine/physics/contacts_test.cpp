// Trigger and collision hooks after the physics step.
#include "physics_fixture.h"

namespace ks::test {
namespace {

struct ContactsTest : PhysicsFixture {
    /// A static trigger box of edge 2 centred at `at`.
    Object& gate(Vec3 at) {
        // It has a collider and no Rigidbody, so it stays where it is put. The defaulted collider
        // on the test bodies is a unit box, half the gate's edge.
        Object& g = world.create("gate");
        g.transform().setPosition(at);
        auto& c = g.addComponent<BoxCollider>();
        c.size = Vec3(2);
        c.isTrigger = true;
        return g;
    }
};

TEST_F(ContactsTest, TriggerReportsEnterStayAndExitOncePerPair) {
    Object& g = gate({0, 0, 0});
    auto& gateProbe = g.addComponent<ContactProbe>();
    Rigidbody& rb = floating({-3, 0, 0});
    Object& runner = rb.object();
    // The probes store the other object's name as it is when the hook runs, so the rename has to
    // come before the first step.
    runner.setName("runner");
    runner.addComponent<BoxCollider>();
    auto& runnerProbe = runner.addComponent<ContactProbe>();
    // The gate spans x from -1 to 1 and the runner reaches 0.5 to each side, so they overlap while
    // its centre is between -1.5 and 1.5. That is 3 m at 5 m/s, or about 30 steps of 0.02 s, well
    // over the five stays asked for below.
    rb.setVelocity({5, 0, 0});
    steps(60); // 6 m: in, through and out

    EXPECT_EQ(gateProbe.count("enter runner"), 1);
    EXPECT_EQ(gateProbe.count("exit runner"), 1);
    EXPECT_GT(gateProbe.count("stay runner"), 5);
    EXPECT_EQ(runnerProbe.count("enter gate"), 1);
    EXPECT_EQ(runnerProbe.count("exit gate"), 1);
    ASSERT_FALSE(gateProbe.events.empty());
    // Counts alone would not show the order: no stay may come before the enter or after the exit.
    EXPECT_EQ(gateProbe.events.front(), "enter runner");
    EXPECT_EQ(gateProbe.events.back(), "exit runner");
    EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f) << "a trigger never pushes";
}

TEST_F(ContactsTest, AGateMovedOverAStillBodyAndAwayReportsEnterAndExit) {
    Object& g = gate({10, 0, 0});
    auto& probe = g.addComponent<ContactProbe>();
    Rigidbody& rb = floating({0, 0, 0});
    rb.object().setName("runner");
    rb.object().addComponent<BoxCollider>();
    // These steps run with the gate 10 m away, so its old bounds have been in use before it is
    // moved by its transform alone.
    steps(5);
    EXPECT_EQ(probe.count("enter runner"), 0);
    g.transform().setPosition({0, 0, 0});
    steps(3);
    EXPECT_EQ(probe.count("enter runner"), 1) << "the gate's bounds moved with it";
    g.transform().setPosition({-10, 0, 0});
    steps(3);
    EXPECT_EQ(probe.count("exit runner"), 1);
}

TEST_F(ContactsTest, TriggerOnAKinematicBodyMeetsStaticColliders) {
    Object& post = world.create("post");
    post.transform().setPosition({2, 0, 0});
    post.addComponent<BoxCollider>();
    auto& postProbe = post.addComponent<ContactProbe>();
    Object& car = world.create("car");
    auto& sensor = car.addComponent<SphereCollider>();
    sensor.isTrigger = true;
    car.addComponent<Rigidbody>().isKinematic = true;
    // The car goes 0.1 m per step from x = 0 to 4, while the post covers 1.5 to 2.5, so it passes
    // right through and ends clear on the far side. The probe sits on the post, the side without a
    // body.
    for (int i = 0; i < 40; ++i) {
        car.transform().translate({0.1f, 0, 0}, Space::World);
        steps(1);
    }
    EXPECT_EQ(postProbe.count("enter car"), 1);
    EXPECT_EQ(postProbe.count("exit car"), 1);
}

TEST_F(ContactsTest, CollisionEnterNamesTheOtherSideAndItsTagOnce) {
    ground(200.0f, "street");
    Object& b = box("crate", {0, 2, 0});
    auto& crateProbe = b.addComponent<ContactProbe>();
    auto& groundProbe = world.require("ground").addComponent<ContactProbe>();
    // The crate's centre drops 1.5 m, from 2 to 0.5, in about 0.55 s or 28 steps. It lands at
    // roughly 5.4 m/s, and the rest of the 150 steps are spent lying on the ground.
    steps(150);
    EXPECT_EQ(crateProbe.count("collide ground"), 1) << "resting keeps the contact: one enter";
    ASSERT_EQ(crateProbe.collisionTags.size(), 1u);
    EXPECT_EQ(crateProbe.collisionTags[0], "street");
    EXPECT_EQ(groundProbe.count("collide crate"), 1);
    EXPECT_GT(crateProbe.lastRelativeVelocity.y, 3.0f) << "the ground comes up at the falling crate";
}

/// Spawns a body and disables itself from inside a contact hook.
struct Spawner : Component {
    KS_COMPONENT(Spawner)
    Object* spawned = nullptr;
    void onCollisionEnter(const Collision&) override {
        // Later contacts return here, so one object makes at most one body and throws once.
        if (spawned)
            return;
        spawned = &world().create("spawned");
        spawned->transform().setPosition({5, 3, 0});
        spawned->addComponent<BoxCollider>();
        spawned->addComponent<Rigidbody>();
        // The throw comes after the spawned body is complete, so the test can check both the new
        // body and the hooks that follow.
        throw std::runtime_error("a failing hook does not stop the others");
    }
};
void Spawner::describe(Describe<Spawner>& d) {
    d.name("Spawner");
}

TEST_F(ContactsTest, BodiesMadeOrDroppedInHooksJoinAfterTheStep) {
    ground();
    Object& a = box("a", {0, 1, 0});
    auto& spawner = a.addComponent<Spawner>();
    auto& probe = a.addComponent<ContactProbe>();
    Object& c = box("c", {-5, 1, 0});
    auto& cProbe = c.addComponent<ContactProbe>();
    // Box a falls 0.5 m and lands after about 16 steps. The spawned body then has about 24 steps
    // left and falls about 1.2 m, from y = 3 to about 1.8, just under the limit of 2 below. Fewer
    // steps would fail that check.
    steps(40);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(probe.count("collide ground"), 1) << "the next hook ran despite the throw";
    EXPECT_EQ(cProbe.count("collide ground"), 1);
    EXPECT_LT(spawner.spawned->transform().position().y, 2.0f) << "the new body falls";

    // Deactivating an object inside the trigger ends its reports without an exit hook on a dead pair.
    Object& g = gate({0, 0.5f, 0});
    auto& gateProbe = g.addComponent<ContactProbe>();
    steps(2);
    EXPECT_EQ(gateProbe.count("enter a"), 1);
    a.setActive(false);
    steps(5);
    EXPECT_EQ(gateProbe.count("exit a"), 0);
    // One stay for each of the two steps before the deactivation, the entering step included, and
    // none for the five after it.
    EXPECT_EQ(gateProbe.count("stay a"), 2);
}

} // namespace
} // namespace ks::test
