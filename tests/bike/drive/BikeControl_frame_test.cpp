// The bike's frame work: brake flag, heading lock, the crashed body and the fall check.
#include <gtest/gtest.h>

#include "scoring_fixture.h"

namespace ks::test {
namespace {

// The brake button reports -1 when held and the gas 1. The flag needs both at their full value, so
// half gas with the brake held leaves it off.
TEST(BikeFrame, BrakeFlagNeedsBothButtonsFullyHeld) {
    struct Case {
        float gas, brakeButton;
        bool want;
    };
    for (Case c : {Case{1, -1, true}, Case{1, 0, false}, Case{0, -1, false}, Case{0.5f, -1, false}}) {
        DriveScene s({}, false);
        s.bike->accelFwd = c.gas;
        s.bike->accelBack = c.brakeButton;
        s.steps(1);
        EXPECT_EQ(s.bike->brake, c.want) << "gas " << c.gas << ", brake " << c.brakeButton;
    }
}

// A live bike that is clearly off course is turned back to yaw 90, from 95 as well as from 80. A
// deviation of 0.05 degrees is left alone, and so is any heading while ready is 0.
TEST(BikeFrame, HeadingIsLockedAlongTheCourseOnceLive) {
    struct Case {
        int ready;
        float yaw, want;
    };
    for (Case c : {Case{1, 95, 90}, Case{1, 80, 90}, Case{1, 90.05f, 90.05f}, Case{0, 95, 95}}) {
        SCOPED_TRACE(testing::Message() << "ready " << c.ready << ", yaw " << c.yaw);
        DriveScene s({}, false);
        s.steps(1);
        s.bike->ready = c.ready;
        s.bikeObject->transform().setLocalEulerAngles({10, c.yaw, 0});
        // Called directly, so no physics step can change the rotation between setting and reading
        // it.
        s.bike->update();
        Vec3 e = s.bikeObject->transform().localEulerAngles();
        EXPECT_NEAR(e.y, c.want, 1e-3f);
        EXPECT_NEAR(e.x, 10.0f, 1e-3f) << "the pitch is kept";
    }
}

// One update must clear both the lean of the body, back to no rotation at all, and the wheelie
// angle.
TEST(BikeFrame, ACrashStraightensTheBodyAndEndsTheWheelie) {
    DriveScene s({}, false);
    s.steps(1);
    Transform& body = s.bike->bikeSetting.MainBody->transform();
    body.setLocalEulerAngles({-30, 0, 0});
    s.bike->Wheelie = 25.0f;
    s.bike->crash = true;
    s.bike->update();
    EXPECT_EQ(body.localRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(s.bike->Wheelie, 0.0f);
}

// A fall counts once: the spawn object gets a single createrigid message, and a bike already
// crashed sends none, though it lies just as low.
TEST(BikeFrame, FallingOffTheWorldCrashesTheRider) {
    struct Case {
        const char* what;
        float height;
        bool crashed, falls;
    };
    for (Case c : {Case{"on the road", 0.0f, false, false}, Case{"below the world", -10.5f, false, true},
                   Case{"a crashed bike does not crash again", -10.5f, true, false}}) {
        SCOPED_TRACE(c.what);
        ScoringScene s;
        s.steps(1);
        s.bikeObject->transform().setPosition({0, c.height, 0});
        s.bike->crash = c.crashed;
        s.bike->update();
        EXPECT_EQ(s.fallen(), c.falls);
        EXPECT_EQ(s.spawn->count("createrigid"), c.falls ? 1 : 0);
    }
}

// The flag outlives 200 steps, 4 s of game time, and the step after that clears it and resets its
// timer for the next pause.
TEST(BikeFrame, PauseGraceEndsAfter200Steps) {
    DriveScene s({}, false);
    s.steps(1);
    s.bike->olipaussil = 1;
    s.steps(200);
    EXPECT_EQ(s.bike->olipaussil, 1);
    s.steps(1);
    EXPECT_EQ(s.bike->olipaussil, 0);
    EXPECT_EQ(s.bike->paussitimer, 0.0f);
}

// While riding, the centre of mass sits 0.6 below the origin and some of the body's motion is
// frozen. A crash undoes both within one step, so the body can tumble.
TEST(BikeFrame, CentreOfMassAndConstraintsFollowTheCrash) {
    DriveScene s({}, false);
    s.steps(1);
    EXPECT_EQ(s.body->centerOfMass(), Vec3(0, -0.6f, 0));
    EXPECT_NE(s.body->constraints, FreezeNone);
    s.bike->crash = true;
    s.steps(1);
    EXPECT_EQ(s.body->centerOfMass(), Vec3(0, 0, 0));
    EXPECT_EQ(s.body->constraints, FreezeNone);
}

} // namespace
} // namespace ks::test
