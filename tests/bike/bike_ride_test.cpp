// Every bike model on the ride's flat street: placed at its table's resting height it settles on both
// wheel colliders, upright and still, and the gas drives it forward along the course.
#include <gtest/gtest.h>

#include "engine/physics/wheel_collider.h"
#include "tests/bike/models_fixture.h"

namespace ks {
namespace {

TEST(BikeRide, EveryModelSettlesOnItsWheelsAndRidesOff) {
    test::BikeRide s;
    for (int i = 0; i < 18; ++i) {
        const content::BikeModel& model = content::bikeModels()[static_cast<size_t>(i)];
        SCOPED_TRACE(model.resource);
        BikeControl& bike = s.ride(i);
        Transform& t = bike.transform();
        s.world.advance(1.5f);
        EXPECT_EQ(bike.ready, 1);
        EXPECT_LT(bike.speed, 1.0f) << "at its resting height it neither drops nor rolls off";
        EXPECT_NEAR(t.position().y, content::restingHeight(model), 0.05f);
        Vec3 euler = t.eulerAngles();
        float lean = euler.x > 180 ? 360 - euler.x : euler.x;
        EXPECT_LT(lean, 3.0f) << "level on both wheels";
        for (const char* name : {"WheelFrontWheelCollider", "WheelBackWheelCollider"}) {
            Transform* c = t.find(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_TRUE(c->object().requireComponent<WheelCollider>().isGrounded()) << name;
        }
        float startX = t.position().x;
        bike.accelFwd = 1.0f;
        s.world.advance(2.0f);
        EXPECT_GT(t.position().x - startX, 3.0f) << "the gas drives it forward";
        EXPECT_GT(bike.speed, 10.0f);
        bike.accelFwd = 0.0f;
    }
}

} // namespace
} // namespace ks
