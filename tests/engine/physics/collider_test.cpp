/*
 * Checks collider shapes against a static mesh, and that colliders follow changes to their
 * component, object and parent. Bodies are dropped, the world is stepped, and resting heights or
 * ray hits show which colliders took part. Fifty steps make one second, which sets the step counts
 * and the distances expected of moving bodies.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

namespace ks::test {
namespace {

struct ColliderTest : PhysicsFixture {
    /// A static square of two triangles at y = 0.
    Object& meshGround() {
        Object& g = world.create("mesh ground");
        // Both triangles are wound so that their normals point up, towards the bodies that fall on
        // them.
        g.addComponent<MeshCollider>().setMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
                                               {0, 2, 1, 0, 3, 2});
        return g;
    }
};

TEST_F(ColliderTest, EachShapeRestsOnAStaticMeshAtItsOwnHeight) {
    meshGround();
    struct Case {
        const char* name;
        std::function<void(Object&)> make;
        float restingY;
    };
    // The resting height is the distance from the object's origin down to the lowest point of its
    // shape. The off-centre box reaches 1 + 0.5 = 1.5 m below its origin, and the scaled one 0.5 x
    // 0.5 = 0.25 m.
    const Case cases[] = {
        {"box",
         [](Object& o) {
             o.addComponent<BoxCollider>().size = {1, 2, 1};
         },
         1.0f},
        {"scaled box",
         [](Object& o) {
             o.transform().setLocalScale({1, 0.5f, 1});
             o.addComponent<BoxCollider>();
         },
         0.25f},
        {"sphere", [](Object& o) { o.addComponent<SphereCollider>().radius = 0.4f; }, 0.4f},
        {"standing capsule", [](Object& o) { o.addComponent<CapsuleCollider>(); }, 1.0f},
        {"lying capsule", [](Object& o) { o.addComponent<CapsuleCollider>().direction = 2; }, 0.5f},
        {"off-centre box",
         [](Object& o) {
             auto& b = o.addComponent<BoxCollider>();
             b.center = {0, -1, 0};
         },
         1.5f},
    };
    std::vector<Object*> bodies;
    float x = -20.0f;
    for (const Case& c : cases) {
        Object& o = world.create(c.name);
        // x grows before it is used, so the bodies stand at -14, -8 and so on up to 16, clear of
        // each other and well inside the 100 m square.
        o.transform().setPosition({x += 6.0f, 3, 0});
        c.make(o);
        auto& rb = o.addComponent<Rigidbody>();
        rb.constraints = FreezeRotation; // keeps the sphere and capsules from rolling away
        bodies.push_back(&o);
    }
    steps(150);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->transform().position().y, cases[i].restingY, 0.03f) << cases[i].name;
}

TEST_F(ColliderTest, DisabledCollidersAndInactiveObjectsTakeNoPart) {
    Object& floor = ground();
    Object& shelf = world.create("shelf");
    shelf.transform().setPosition({0, 2, 0});
    auto& shelfBox = shelf.addComponent<BoxCollider>();
    shelfBox.size = {4, 0.2f, 4};
    Object& crate = box("crate", {0, 4, 0});
    steps(80);
    // The shelf's top is at 2 + 0.1 m and the crate's centre is half a metre above that.
    EXPECT_NEAR(crate.transform().position().y, 2.6f, 0.03f);

    shelfBox.setEnabled(false);
    steps(80);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "falls through a disabled collider";

    floor.setActive(false);
    // A resting body may have gone to sleep, and would then hang in place after the floor is gone.
    crate.getComponent<Rigidbody>()->wakeUp();
    steps(20);
    EXPECT_LT(crate.transform().position().y, 0.0f) << "and through an inactive object";
    // With the shelf disabled, the floor inactive and the crate left out of the ray, nothing
    // remains to be hit.
    EXPECT_FALSE(physics.raycast({0, 10, 0}, {0, -1, 0}, 100.0f, {crate.getComponent<Rigidbody>(), false}));
}

TEST_F(ColliderTest, StaticCollidersFollowTheirTransformAndChangeHands) {
    Object& wall = world.create("wall");
    wall.addComponent<BoxCollider>();
    wall.transform().setPosition({5, 0, 0});
    // The near face of the unit box is half a metre before its centre. No step runs between the
    // moves and the rays, so a query has to see the new place by itself.
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {1, 0, 0}, 100.0f)->distance, 4.5f, 1e-4f);
    wall.transform().setPosition({8, 0, 0});
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {1, 0, 0}, 100.0f)->distance, 7.5f, 1e-4f) << "moved, followed";

    // Put under a body, the wall moves with it; taken out again, it stays put.
    Rigidbody& carrier = floating({8, 0, 0});
    wall.transform().setParent(&carrier.transform());
    steps(1);
    auto hit = physics.raycast({0, 0, 0}, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    // The wall has no body of its own, so the hit reports the one it hangs under.
    EXPECT_EQ(hit->rigidbody, &carrier);
    carrier.setVelocity({1, 0, 0});
    steps(50);
    // One second at 1 m/s from x = 8.
    EXPECT_NEAR(wall.transform().position().x, 9.0f, 1e-3f);
    wall.transform().setParent(nullptr);
    steps(50);
    hit = physics.raycast({0, 0, 0}, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, nullptr);
    // The carrier has gone on for another second, but the wall stays at x = 9 with its near face
    // at 8.5.
    EXPECT_NEAR(hit->distance, 8.5f, 1e-3f);
}

} // namespace
} // namespace ks::test
