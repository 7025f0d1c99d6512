// The same scene and inputs give bit-identical motion in fresh worlds.
#include <cstring>

#include "bike_fixture.h"

namespace ks::test {
namespace {

/// Rides a bike into a stack of crates and returns every position and velocity on the way.
std::vector<float> ride() {
    World world;
    world.addSystem(std::make_unique<PhysicsWorld>());
    Object& road = world.create("road");
    road.transform().setPosition({0, -0.5f, 0});
    road.addComponent<BoxCollider>().size = {400, 1, 20};
    Bike bike = makeBike(world, {0, 0.8f, 0});
    std::vector<Rigidbody*> bodies{bike.body};
    for (int i = 0; i < 6; ++i) {
        Object& crate = world.create("crate");
        crate.transform().setPosition(
            {8.0f + 0.3f * static_cast<float>(i % 2), 0.5f + static_cast<float>(i), 0});
        crate.addComponent<BoxCollider>();
        bodies.push_back(&crate.addComponent<Rigidbody>());
    }
    std::vector<float> trace;
    for (int step = 0; step < 250; ++step) {
        bike.rear->motorTorque = step < 150 ? 250.0f : 0.0f;
        bike.front->brakeTorque = step >= 200 ? 2000.0f : 0.0f;
        world.frame(World::kFixedStep);
        for (Rigidbody* rb : bodies) {
            for (Vec3 v : {rb->transform().position(), rb->velocity(), rb->angularVelocity()})
                trace.insert(trace.end(), {v.x, v.y, v.z});
        }
        trace.push_back(bike.rear->rpm());
    }
    return trace;
}

TEST(DeterminismTest, SameSceneTwiceGivesTheSameBits) {
    std::vector<float> first = ride();
    std::vector<float> second = ride();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The ride did something worth comparing: the bike's last x (first value of the last step's
    // record: 7 bodies x 9 values + the rpm) is past the crates' place.
    EXPECT_GT(first[first.size() - (7 * 9 + 1)], 5.0f);
}

} // namespace
} // namespace ks::test
