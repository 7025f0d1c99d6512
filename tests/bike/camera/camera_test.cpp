/*
 * Puts the ride camera in a small world with its gauges and a hand-driven bike, and checks what it
 * shows, where it stands and what it passes on. A test builds its own scene, calls bind() to
 * attach the camera, writes the bike's fields and runs a frame before it reads gauges, lens or
 * position. Because the bike's drive model is switched off, the values the tests write stay put
 * until the camera reads them. Saved units and views travel through the world's preferences, and
 * the button relays arrive as messages to the camera object.
 */
#include <gtest/gtest.h>
#include <limits>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/camera/BikeCamera.h"
#include "game/bike/effects/PoliceLights.h"
#include "tests/bike/bike_stub.h"

using namespace ks;
using namespace ks::test;

namespace {

constexpr Vec3 kCameraStart{0.0f, 2.0f, -10.0f};

// The ride camera with its three gauges and a hand-driven bike bound to it.
struct CameraScene {
    // The second entry of BikeUI stays null, so every bound frame here also runs with that gauge
    // missing. The camera is left unbound on purpose: tests that need a rider or views put them on
    // the bike before they call bind().
    CameraScene() {
        world.addSystem(std::make_unique<PhysicsWorld>());
        world.build([&] {
            Object& cam = world.create("Main Camera");
            cam.transform().setPosition(kCameraStart);
            lens = &cam.addComponent<Camera>();
            camera = &cam.addComponent<BikeCamera>();
            speedText = &world.create("speedtext").addComponent<Text>();
            gearText = &world.create("geartext").addComponent<Text>();
            needle = &world.create("needle").addComponent<Image>();
            camera->BikeUI = {needle, nullptr, speedText, gearText};
            bike = &handDrivenBike(world);
        });
    }
    void bind() { camera->newtarget(); }
    void frame() { world.frame(1.0f / 60.0f); }
    // One frame per fixed step, so n calls advance the physics by n steps of 0.02 s. frame() runs
    // at 1/60 s and gives no such one-to-one match.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
    Vec3 position() const { return camera->transform().position(); }

    // The pointers below refer to objects this world holds, so they are good only while it lives;
    // after a test destroys the bike, `bike` must not be used again.
    World world;
    Camera* lens = nullptr;
    BikeCamera* camera = nullptr;
    Text* speedText = nullptr;
    Text* gearText = nullptr;
    Image* needle = nullptr;
    BikeControl* bike = nullptr;
};

/// The smallest turn between two rotations, degrees.
float degreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp to
    // 1 matters because rounding can push the dot product slightly above it, and acos would then
    // return NaN. A dot product of 0.7071 gives 2 * 45 = 90 degrees.
    float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

// Kilometres are cut, not rounded: 99.9 shows 99. In miles 150.5 km/h, about 93.5 mph, shows 94,
// and a standstill shows an empty text instead of 0. An automatic box shows N up to and including
// speed 1, whatever the gear; a manual box shows N only through NeutralGear, so third gear at a
// standstill still reads 3.
TEST(BikeCamera, SpeedAndGearTexts) {
    struct Case {
        float speed;
        int mph;
        bool automatic;
        int gear;
        bool neutral;
        const char* speedText;
        const char* gearText;
    };
    // The last two rows feed speeds that do not fit an int or are not a number: both must print 0
    // rather than reach an undefined conversion.
    const Case cases[] = {
        {0.0f, 0, true, 1, false, "0", "N"},          {0.0f, 1, true, 1, false, "", "N"},
        {99.9f, 0, true, 3, false, "99", "3"},        {99.9f, 1, true, 3, false, "62", "3"},
        {0.9f, 0, true, 2, false, "0", "N"},          {20.0f, 0, true, 0, false, "20", "R"},
        {1.0f, 0, true, 0, false, "1", "N"},          {150.5f, 1, true, 5, false, "94", "5"},
        {40.0f, 0, false, 2, true, "40", "N"},        {5.0f, 0, false, 0, false, "5", "R"},
        {0.0f, 0, false, 3, false, "0", "3"},         {1e30f, 0, true, 1, false, "0", "1"},
        {std::nanf(""), 0, true, 1, false, "0", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.mph ? " mph" : " km/h") << " gear "
                                        << c.gear << (c.automatic ? " automatic" : " manual"));
        CameraScene s;
        s.bind();
        s.camera->ismails = c.mph;
        s.bike->speed = c.speed;
        s.bike->bikeSetting.automaticGear = c.automatic;
        s.bike->currentGear = c.gear;
        s.bike->NeutralGear = c.neutral;
        s.frame();
        EXPECT_EQ(s.speedText->text, c.speedText);
        EXPECT_EQ(s.gearText->text, c.gearText);
        // gearst keeps the raw gear number even where the text reads N or R.
        EXPECT_EQ(s.camera->gearst, c.gear);
    }
}

// The angle is 175 - rpm / 20, held between -90 and 180: 1000 rpm gives 175 - 50 = 125, 9000 rpm
// would give -275 and stops at -90, and -500 rpm would give 200 and stops at 180. thisAngle stores
// the same angle with its sign turned.
TEST(BikeCamera, TachometerNeedleTurnsOneDegreePerTwentyRevolutions) {
    const std::pair<float, float> cases[] = {{0.0f, 175.0f},    {3500.0f, 0.0f},   {5300.0f, -90.0f},
                                             {9000.0f, -90.0f}, {-100.0f, 180.0f}, {-500.0f, 180.0f},
                                             {1000.0f, 125.0f}};
    CameraScene s;
    s.bind();
    s.needle->transform().setParent(&s.camera->transform()); // world space, whatever the parent does
    // With the parent turned by 30 degrees, an angle written as a local rotation would miss by far
    // more than the 0.01 degrees allowed below.
    s.camera->transform().setEulerAngles({0, 30, 0});
    for (auto [rpm, angle] : cases) {
        SCOPED_TRACE(testing::Message() << rpm << " rpm");
        s.bike->motorRPM = rpm;
        s.frame();
        EXPECT_FLOAT_EQ(s.camera->thisAngle, -angle);
        EXPECT_LT(degreesBetween(s.needle->transform().rotation(), quatFromEuler({0, 0, angle})), 0.01f);
    }
}

// The view is 60 + speed / 10, held between 65 and 90: speed 100 gives 70, 20 would give 62 and is
// raised to 65, 400 would give 100 and is cut to 90. One scene serves all rows, so the lens must
// reach its value within a single frame, without easing.
TEST(BikeCamera, FieldOfViewWidensWithSpeed) {
    const std::pair<float, float> cases[] = {{0.0f, 65.0f},   {20.0f, 65.0f},  {50.0f, 65.0f},
                                             {100.0f, 70.0f}, {300.0f, 90.0f}, {400.0f, 90.0f}};
    CameraScene s;
    s.bind();
    for (auto [speed, view] : cases) {
        s.bike->speed = speed;
        s.frame();
        EXPECT_FLOAT_EQ(s.lens->fieldOfView, view) << "speed " << speed;
    }
}

// Only x follows the bike, 3 ahead of it: bike x 10 puts the camera at 13, while the bike's y and
// z are ignored. During a crash x is frozen too, and once the flag clears the camera jumps
// straight to 20 + 3 = 23.
TEST(BikeCamera, SlidesAlongTheCourseAndHoldsStillInTheFrameOfACrash) {
    CameraScene s;
    s.bind();
    s.bike->transform().setPosition({10.0f, 5.0f, 3.0f});
    s.frame();
    EXPECT_EQ(s.position(), (Vec3{13.0f, 2.0f, -10.0f}));

    s.bike->crash = true;
    s.bike->speed = 100.0f;
    s.bike->transform().setPosition({20.0f, 0.0f, 0.0f});
    s.frame();
    EXPECT_EQ(s.position(), (Vec3{13.0f, 2.0f, -10.0f}));
    EXPECT_EQ(s.speedText->text, "100") << "the gauges still update";
    EXPECT_FLOAT_EQ(s.lens->fieldOfView, 70.0f);

    s.bike->crash = false;
    s.frame();
    EXPECT_FLOAT_EQ(s.position().x, 23.0f);
}

// A bound camera would set the lens to 60 + 120 / 10 = 72 and never below 65, so 60 shows that the
// lens was not touched.
TEST(BikeCamera, UnboundCameraDrawsNothing) {
    CameraScene s;
    s.bike->speed = 120.0f;
    s.bike->transform().setPosition({50.0f, 0.0f, 0.0f});
    s.steps(10);
    EXPECT_EQ(s.position(), kCameraStart);
    EXPECT_EQ(s.speedText->text, "");
    EXPECT_FLOAT_EQ(s.lens->fieldOfView, 60.0f);
}

// Rider and views are set before bind(), since that is when the camera takes them over. The same
// object listed twice counts as two views.
TEST(BikeCamera, BindsToTheBikeAndItsViews) {
    CameraScene s;
    Object& rider = s.world.create("rider");
    Object& view = s.world.create("view");
    s.bike->bikeSetting.bikerMan = rider;
    s.bike->bikeSetting.cameraSwitchView = {view, view};
    s.bind();
    EXPECT_EQ(s.camera->target.peek(), &s.bike->object());
    EXPECT_EQ(s.camera->bikeScript.peek(), s.bike);
    EXPECT_NE(s.camera->myRigidbody.peek(), nullptr);
    EXPECT_EQ(s.camera->BikerMan.peek(), &rider);
    EXPECT_EQ(s.camera->cameraSwitchView.size(), 2u);
}

// The respawn binds the camera in the frame it replaces the bike; a binding that caught the old bike
// pauses the camera until the look-up a second later finds the new one.
TEST(BikeCamera, ALostBikePausesTheCameraUntilTheLookUpFindsTheNewOne) {
    CameraScene s;
    s.bind();
    s.bike->speed = 80.0f;
    s.frame();
    ASSERT_EQ(s.speedText->text, "80");

    // Saved now and checked at the end, to show that the look-up reads the view again along with
    // the bike.
    s.world.prefs().setInt("Switch", 2);
    s.world.destroy(s.bike->object());
    // Destruction waits for the end of the frame, so the message still meets the old bike and the
    // camera catches a binding about to be lost.
    ASSERT_TRUE(s.camera->object().sendMessage("findparts2"));
    s.frame(); // the old bike goes at the end of this frame
    BikeControl& fresh = handDrivenBike(s.world, {40.0f, 0.0f, 0.0f});
    fresh.speed = 30.0f;
    // With the frame before it this makes about 0.92 s, just short of the one-second look-up; the
    // 0.2 s further down carries the clock past it.
    s.world.advance(0.9f);
    EXPECT_EQ(s.speedText->text, "80") << "paused, gauges included";
    EXPECT_FLOAT_EQ(s.position().x, 3.0f);

    s.world.advance(0.2f);
    EXPECT_EQ(s.camera->bikeScript.peek(), &fresh);
    EXPECT_EQ(s.camera->Switch, 2);
    s.frame();
    EXPECT_EQ(s.speedText->text, "30");
    EXPECT_FLOAT_EQ(s.position().x, 43.0f);
}

// The look-up goes by object name, so renaming the bike hides it although it still exists. The
// saved view must be read all the same, and the old binding must not be cleared.
TEST(BikeCamera, LookUpWithoutABikeKeepsTheEarlierBinding) {
    CameraScene s;
    s.bind();
    s.bike->object().setName("gone");
    s.world.prefs().setInt("Switch", 1);
    s.camera->findparts2();
    s.world.advance(1.1f);
    EXPECT_EQ(s.camera->Switch, 1);
    EXPECT_EQ(s.camera->bikeScript.peek(), s.bike);
}

// Both keys are saved before the first frame. The units already count in that frame, where 99 km/h
// reads 62, while Switch stays 0 until the delayed look-up.
TEST(BikeCamera, ReadsTheSavedUnitsAtStartAndTheSavedViewASecondLater) {
    CameraScene s;
    s.world.prefs().setInt("ismails", 1);
    s.world.prefs().setInt("Switch", 1);
    Object& view = s.world.create("view");
    s.bike->bikeSetting.cameraSwitchView = {view, view};
    s.bind();
    s.bike->speed = 99.0f;
    s.frame();
    EXPECT_EQ(s.camera->ismails, 1);
    EXPECT_EQ(s.speedText->text, "62");
    EXPECT_EQ(s.camera->Switch, 0);
    s.world.advance(1.05f);
    EXPECT_EQ(s.camera->Switch, 1);
}

// Switch runs from 0 up to and including the number of views: two views give 1, 2, 0. Without
// views it stays 0 but is still saved, and hasKey tells that saved 0 from a key never written.
TEST(BikeCamera, CameraSwitchRunsOnePastTheLastViewAndIsSaved) {
    struct Case {
        int views;
        std::vector<int> sequence;
    };
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{2, {1, 2, 0, 1}}, Case{1, {1, 0, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.views << " views");
        CameraScene s;
        Object& view = s.world.create("view");
        s.bike->bikeSetting.cameraSwitchView.assign(c.views, view);
        s.bind();
        for (int expected : c.sequence) {
            ASSERT_TRUE(s.camera->object().sendMessage("CameraSwitch"));
            EXPECT_EQ(s.camera->Switch, expected);
            EXPECT_EQ(s.world.prefs().getInt("Switch"), expected);
            EXPECT_TRUE(s.world.prefs().hasKey("Switch"));
        }
    }
}

// With two views the highest valid value is 2. A saved 3 is read as it stands and goes to 0 at the
// click; the largest int must do so too, without being incremented first. Negative values are read
// as 0, so the click gives 1.
TEST(BikeCamera, ASavedViewOutsideTheViewsWrapsAtTheNextClickAndNeverOverflows) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int saved, read, clicked;
    } cases[] = {{3, 3, 0}, {kMax, kMax, 0}, {-1, 0, 1}, {std::numeric_limits<int>::min(), 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        CameraScene s;
        Object& view = s.world.create("view");
        s.bike->bikeSetting.cameraSwitchView = {view, view};
        s.world.prefs().setInt("Switch", c.saved);
        s.bind();
        s.world.advance(1.05f);
        EXPECT_EQ(s.camera->Switch, c.read);
        s.camera->CameraSwitch();
        EXPECT_EQ(s.world.prefs().getInt("Switch"), c.clicked);
    }
}

TEST(BikeCamera, PoliceLightSwitchTogglesTheBikesLights) {
    CameraScene s;
    s.bind();
    s.camera->PoliceLightSwitch();
    EXPECT_EQ(s.camera->PLValue, 0) << "a bike without police lights";

    // Added after bind(), so the camera has to find the lights at the click and not rely on what
    // it saw when binding.
    PoliceLights& lights = s.bike->object().addComponent<PoliceLights>();
    for (bool expected : {true, false, true}) {
        ASSERT_TRUE(s.camera->object().sendMessage("PoliceLightSwitch"));
        EXPECT_EQ(lights.activeLight, expected);
        EXPECT_EQ(s.camera->PLValue, expected ? 1 : 0);
    }
}

TEST(BikeCamera, RestBikePushesOnceEveryTwoSecondsOfGameTime) {
    CameraScene s;
    s.camera->transform().setEulerAngles({10.0f, 90.0f, 0.0f});
    s.bind();
    s.frame();
    Rigidbody& body = s.bike->object().requireComponent<Rigidbody>();
    auto rest = [&] { ASSERT_TRUE(s.camera->object().sendMessage("RestBike")); };
    // The speed gained from a force that acts for one fixed step: force * time / mass. The stub
    // bike has gravity off, so this upward speed is not pulled down between the checks.
    const float push = BikeCamera::kRestPush * World::kFixedStep / body.mass;

    rest();
    rest();
    s.steps(1);
    EXPECT_NEAR(body.velocity().y, push, 1e-3f) << "pushed once";
    EXPECT_LT(degreesBetween(s.bike->transform().rotation(), quatFromEuler({0, 90, 0})), 0.01f)
        << "upright, facing the camera's way";

    // Together with the step above that is 91 steps, or 1.82 s, so the 2 s cool-down still runs.
    s.steps(90);
    rest();
    s.steps(1);
    EXPECT_NEAR(body.velocity().y, push, 1e-3f) << "still cooling down after 1.8 s";

    // Time scale 0 lets three real seconds pass without game time. Were the cool-down on real
    // time, it would be over here.
    s.world.setTimeScale(0.0f);
    s.world.advance(3.0f);
    rest();
    EXPECT_GT(s.camera->restTime, 0.0f) << "a pause holds the cool-down";
    s.world.setTimeScale(1.0f);

    // These bring the total since the first push to 102 steps, or 2.04 s, so the next call pushes
    // again and the speed doubles.
    s.steps(10);
    rest();
    s.steps(1);
    EXPECT_NEAR(body.velocity().y, 2.0f * push, 1e-3f) << "works again after 2 s of game time";
}

TEST(BikeCamera, RelaysWriteTheBikesInputs) {
    CameraScene s;
    s.bind();
    Object& cam = s.camera->object();
    cam.sendMessage("BikeAccelForward", 1.0f);
    cam.sendMessage("BikeAccelBack", -1.0f);
    cam.sendMessage("nitro", 1.0f);
    cam.sendMessage("BikeShift", true);
    EXPECT_FLOAT_EQ(s.bike->accelFwd, 1.0f);
    EXPECT_FLOAT_EQ(s.bike->accelBack, -1.0f);
    EXPECT_FLOAT_EQ(s.bike->nos, 1.0f);
    EXPECT_TRUE(s.bike->shift);

    cam.sendMessage("BikeAccelForward", 0.0f);
    // An int on purpose, where the other calls send a float: if the relay dropped it, accelBack
    // would stay at -1.
    cam.sendMessage("BikeAccelBack", 0);
    cam.sendMessage("nitro", 0.0f);
    cam.sendMessage("BikeShift", false);
    EXPECT_FLOAT_EQ(s.bike->accelFwd, 0.0f);
    EXPECT_FLOAT_EQ(s.bike->accelBack, 0.0f);
    EXPECT_FLOAT_EQ(s.bike->nos, 0.0f);
    EXPECT_FALSE(s.bike->shift);
}

// With the gas held the gearbox refuses to shift and writes this message, which proves that the
// call went through the camera to the bike.
TEST(BikeCamera, ShiftRelayReachesTheBikesGearbox) {
    CameraScene s;
    Text& message = s.world.create("current wheelie").addComponent<Text>();
    s.bike->currentwheelie = message;
    s.bind();
    s.bike->accelFwd = 1.0f;
    ASSERT_TRUE(s.camera->object().sendMessage("changegear"));
    EXPECT_EQ(message.text, "Release Gas before change gear!");
}

// Without a bike RestBike must not start its cool-down either, otherwise the first real call after
// binding would be swallowed.
TEST(BikeCamera, RelaysBeforeAnyBikeDoNoHarm) {
    CameraScene s;
    for (const char* relay :
         {"BikeAccelForward", "changegear", "checkpauke", "RestBike", "PoliceLightSwitch"})
        s.camera->object().sendMessage(relay, 1.0f);
    EXPECT_FLOAT_EQ(s.camera->restTime, 0.0f);
    EXPECT_EQ(s.camera->PLValue, 0);
    s.bind();
    s.camera->RestBike();
    EXPECT_FLOAT_EQ(s.camera->restTime, BikeCamera::kRestCooldown) << "works once a bike is bound";
}

} // namespace
