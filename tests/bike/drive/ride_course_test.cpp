// The drive model end to end on a straight street with the real wheel colliders.
#include <gtest/gtest.h>

#include "drive_fixture.h"

namespace ks::test {
namespace {

TEST(RideCourse, AcceleratesThroughTheGearsToItsTopSpeedAndBrakesToAStop) {
    SavedBike saved;
    saved.speed = 200;
    DriveScene s(saved);
    s.release();
    s.bike->accelFwd = 1.0f;

    int highestGear = 0;
    float fastest = 0.0f;
    // One step is 0.02 s, so the 1000 steps are 20 s of full gas. Stepping one at a time lets the
    // maxima catch a gear or an overshoot that is gone again by the end.
    for (int i = 0; i < 50 * 20; ++i) {
        s.steps(1);
        highestGear = std::max(highestGear, s.bike->currentGear);
        fastest = std::max(fastest, s.bike->speed);
        if (i == 50) {
            EXPECT_GT(s.bike->speed, 10.0f) << "a second of gas gets the bike going";
        }
    }
    EXPECT_EQ(highestGear, 5) << "the automatic gearbox shifts up to the top gear";
    // With a saved speed of 200 the final speed may be 190 to 210, while the peak on the way there
    // must stay under 215.
    EXPECT_NEAR(s.bike->speed, 200.0f, 10.0f) << "top speed near arvospeed";
    EXPECT_LT(fastest, 215.0f);
    EXPECT_GT(s.bikeObject->transform().position().x, 100.0f);

    s.bike->accelFwd = 0.0f;
    // The pressed brake button reads -1. The gas goes to 0 first, because both together make a
    // burnout instead of a stop.
    s.bike->accelBack = -1.0f;
    s.ride(12.0f);
    EXPECT_LT(s.bike->speed, 2.0f) << "the brake stops the bike";
    Vec3 e = s.bikeObject->transform().localEulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 0.11f) << "the bike still faces along the course";
    EXPECT_NEAR(s.bikeObject->transform().position().z, 0.0f, 0.01f);
}

} // namespace
} // namespace ks::test
