/*
 * Casts rays into a physics world and checks the nearest hit, or the empty result when a ray
 * misses or cannot be used. RaycastTest is just an alias of the shared fixture, so each test
 * builds its own scene in a fresh world. The first two tests cast before any step has run, and the
 * last one after a single step.
 */
#include "physics_fixture.h"

namespace ks::test {
namespace {

using RaycastTest = PhysicsFixture;

TEST_F(RaycastTest, ReportsTheFirstColliderWithPointNormalAndDistance) {
    ground();
    Object& b = box("crate", {0, 5, 0});
    // The direction has length 2, yet the distance is expected in metres: from y = 10 to the
    // crate's top at 5.5 is 4.5, not 2.25.
    auto hit = physics.raycast({0, 10, 0}, {0, -2, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &b) << "the collider made this frame is already there";
    EXPECT_EQ(hit->rigidbody, b.getComponent<Rigidbody>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);

    // The first option is a body whose colliders the ray passes over, the second lets triggers
    // count. Without the crate the ray reaches the ground's top at y = 0.
    RaycastOptions skipCrate{b.getComponent<Rigidbody>(), false};
    hit = physics.raycast({0, 10, 0}, {0, -1, 0}, 100.0f, skipCrate);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "ground");
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_NEAR(hit->distance, 10.0f, 1e-4f);
}

TEST_F(RaycastTest, MissesAndUnusableRays) {
    ground();
    struct Case {
        Vec3 origin, direction;
        float length;
    };
    // Ordered comparisons with NaN are false, so a plain range check can let it through; the cast
    // must return no hit.
    const float nan = std::nanf("");
    const Case cases[] = {
        {{0, 10, 0}, {0, 1, 0}, 100.0f},   // away from everything
        {{0, 10, 0}, {0, -1, 0}, 5.0f},    // too short
        {{0, 10, 0}, {0, 0, 0}, 100.0f},   // no direction
        {{0, nan, 0}, {0, -1, 0}, 100.0f}, // not a number
        {{0, 10, 0}, {0, -1, 0}, nan},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(physics.raycast(c.origin, c.direction, c.length)) << c.origin.y << " " << c.length;
}

TEST_F(RaycastTest, TriggersOnlyWhenAskedAndCompoundPartsByName) {
    Object& zone = world.create("zone");
    auto& trigger = zone.addComponent<SphereCollider>();
    trigger.isTrigger = true;
    Object& cart = world.create("cart");
    cart.transform().setPosition({0, -5, 0});
    for (float x : {-2.0f, 2.0f}) {
        Object& part = world.create(x < 0 ? "left" : "right", &cart.transform());
        part.transform().setLocalPosition({x, 0, 0});
        part.addComponent<BoxCollider>();
    }
    // Without gravity the cart stays at y = -5 during the step.
    cart.addComponent<Rigidbody>().useGravity = false;
    steps(1);

    auto hit = physics.raycast({2, 10, 0}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "right");
    hit = physics.raycast({-2, 10, 0}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "left");
    // At x = 0 the ray runs between the parts, which cover 1.5 to 2.5 on either side, so only the
    // trigger can be hit.
    hit = physics.raycast({0, 10, 0}, {0, -1, 0}, 100.0f, {nullptr, true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &trigger);
}

} // namespace
} // namespace ks::test
