// The ride test scene in-process: its named objects, the bike and camera as the scene sets them up, the
// on-screen controls and their keyboard shortcuts reaching the bike, and the bike holding the course.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/pointer_target.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/text.h"
#include "fixture.h"
#include "game/bike/camera/BikeCamera.h"
#include "tests/support/log_capture.h"

namespace ks {
namespace {

using test::RideScene;

TEST(RideScene, HasEveryObjectTheRideLooksUp) {
    RideScene s;
    for (const char* name :
         {"Main Camera",     "Canvas",    "Tachometer", "rengasneedle", "warninglight",  "failtext",
          "current wheelie", "bikespawn", "spawnplace", "nitrobutton",  "brakepoint",    "Brake",
          "brakepoint2",     "plusgear",  "Gas",        "shiftbutton",  "LowCrashSound", "sound1",
          "sound3",          "sound5",    "gamelogic",  "mopo",         "Player",        "WheelFront",
          "WheelBack",       "MainBody",  "tuli",       "street"})
        EXPECT_NE(s.world.find(name), nullptr) << name;
    // A bike without a turbo takes the whistle and its gauge away when the ride starts.
    for (const char* name : {"sound4", "boostmittari", "boostneedle"})
        EXPECT_EQ(s.world.find(name), nullptr) << name;
    // Looking up the template's own name must find nothing, since the spawned bike goes by "mopo".
    EXPECT_EQ(s.world.find("mopo1manki"), nullptr) << "the instance is renamed";
    EXPECT_FALSE(s.world.findAllWithTag("Grass").empty());
}

// Checks the bike at rest in two stages: held right after loading, then released with both wheel
// colliders touching the ground.
TEST(RideScene, BikeRestsOnItsWheelCollidersOnTheCoursePlane) {
    RideScene s;
    BikeControl& bike = s.bike();
    Transform& t = bike.transform();
    EXPECT_EQ(bike.alko, 0) << "held until the free ride releases it";
    // 1.6 s is just past the release at 1.5 s, so the bike has had about 0.1 s in which it could
    // start to roll.
    s.run(1.6f);
    EXPECT_EQ(bike.alko, 1) << "released 1.5 s into the free ride";
    // The comparison is exact, so a further frozen axis fails here as well as a missing one.
    EXPECT_EQ(bike.object().requireComponent<Rigidbody>().constraints, FreezeRotationY | FreezePositionZ);
    EXPECT_EQ(bike.ready, 1);
    EXPECT_LT(bike.speed, 1.0f) << "placed at its resting height, it does not roll off on its own";
    for (const char* name : {"WheelFrontWheelCollider", "WheelBackWheelCollider"}) {
        Transform* c = t.find(name);
        ASSERT_NE(c, nullptr) << name;
        auto& wheel = c->object().requireComponent<WheelCollider>();
        EXPECT_FLOAT_EQ(wheel.radius, bike.bikeWheels.setting.Radius) << name;
        EXPECT_TRUE(wheel.isGrounded()) << name;
    }
}

TEST(RideScene, CameraAndGaugesFollowTheBike) {
    RideScene s;
    auto& camera = s.world.require("Main Camera").requireComponent<BikeCamera>();
    EXPECT_EQ(camera.target.peek(), &s.bike().object());
    EXPECT_EQ(camera.cameraSwitchView.size(), s.bike().bikeSetting.cameraSwitchView.size());
    // Written straight to the bike, past the pedals and keys, so this test depends on the camera
    // and gauges alone.
    s.bike().accelFwd = 1.0f;
    s.run(3.0f);
    // A fatal check, because the lines below dereference these pointers.
    ASSERT_TRUE(camera.BikeUI.speedText && camera.BikeUI.GearText && camera.BikeUI.tachometerNeedle);
    // The gauge drops the fraction instead of rounding: a speed of 57.9 has to read "57".
    EXPECT_EQ(camera.BikeUI.speedText->text, std::to_string(static_cast<int>(s.bike().speed)));
    EXPECT_NE(camera.BikeUI.GearText->text, "N");
    // The camera is meant to sit kLead ahead of the bike along x; the 1.0 of slack leaves room for
    // it to trail a moving bike.
    EXPECT_NEAR(camera.transform().position().x, s.bike().transform().position().x + BikeCamera::kLead, 1.0f);
}

/// What a control or key writes on the bike, read back as a float.
struct Reading {
    // Doubles as the name of the control's object in the scene, which the pedal test looks up, and
    // as the label in failure messages.
    const char* what;
    std::function<float(const BikeControl&)> read;
    // The value while the control is held. Released, each of the readings below goes back to 0.
    float down;
};

const Reading kGas{"Gas", [](const BikeControl& b) { return b.accelFwd; }, 1.0f};
// The brake writes a negative value, so a check for "greater than zero" would miss it.
const Reading kBrake{"Brake", [](const BikeControl& b) { return b.accelBack; }, -1.0f};
// The bike keeps this one as a bool; turning it into 1 or 0 lets all four controls share one
// comparison.
const Reading kLean{"shiftbutton", [](const BikeControl& b) { return b.shift ? 1.0f : 0.0f; }, 1.0f};
const Reading kNitro{"nitrobutton", [](const BikeControl& b) { return b.nos; }, 1.0f};

TEST(RideScene, PedalsSendTheirDownAndUpValuesToTheBike) {
    RideScene s;
    for (const Reading& c : {kGas, kBrake, kLean, kNitro}) {
        Object& control = s.world.require(c.what);
        // The handler is found by its interface, not its class, so the test works for whichever
        // component answers the pointer. Every match on the object gets the call.
        for (auto& component : control.components())
            if (auto* p = dynamic_cast<PointerTarget*>(component.get()))
                p->pointerDown();
        EXPECT_EQ(c.read(s.bike()), c.down) << c.what << " held";
        for (auto& component : control.components())
            if (auto* p = dynamic_cast<PointerTarget*>(component.get()))
                p->pointerUp();
        EXPECT_EQ(c.read(s.bike()), 0.0f) << c.what << " released";
    }
}

// Follows a key through the frame loop to the bike: a press shows on the bike after one frame, and
// a release after one more.
TEST(RideScene, KeysPressTheControls) {
    struct Case {
        Key key;
        Reading input;
    };
    for (Case c : {Case{Key::Right, kGas}, Case{Key::D, kGas}, Case{Key::Left, kBrake}, Case{Key::A, kBrake},
                   Case{Key::Up, kLean}, Case{Key::W, kLean}}) {
        // A new scene for each key, so nothing held or moved in one case can colour the next.
        RideScene s;
        s.settle();
        s.input().keyDown(c.key);
        s.world.frame(1.0f / 60.0f);
        EXPECT_EQ(c.input.read(s.bike()), c.input.down) << keyName(c.key) << " down";
        s.input().keyUp(c.key);
        s.world.frame(1.0f / 60.0f);
        EXPECT_EQ(c.input.read(s.bike()), 0.0f) << keyName(c.key) << " up";
    }
}

// Two keys share the gas. Letting go of D while Right is down must not send the control's release;
// only the last key up does.
TEST(RideScene, ControlStaysHeldUntilItsLastKeyIsUp) {
    RideScene s;
    s.settle();
    s.input().keyDown(Key::D);
    s.input().keyDown(Key::Right);
    s.world.frame(1.0f / 60.0f);
    s.input().keyUp(Key::D);
    s.world.frame(1.0f / 60.0f);
    EXPECT_EQ(s.bike().accelFwd, 1.0f) << "Right still holds the gas";
    s.input().keyUp(Key::Right);
    s.world.frame(1.0f / 60.0f);
    EXPECT_EQ(s.bike().accelFwd, 0.0f);
}

// Presses a key while the scene is still starting and follows it until the bike gets it, with the
// log watched for errors on the way.
TEST(RideScene, AKeyBeforeTheBikeHasStartedWaitsForIt) {
    RideScene s; // its first frame built the bike, whose components start in the next ones
    EXPECT_FALSE(s.world.acceptsInput());
    test::LogCapture log;
    s.input().keyDown(Key::Right);
    // What the starts switch on (the free ride's scenery and cars) starts a frame later still.
    for (int i = 0; i < 10 && !s.world.acceptsInput(); ++i) {
        // The check after this frame also covers the frame in which the scene becomes ready: the
        // key arrives in the following one. The limit of ten frames turns a scene that never gets
        // ready into a failure instead of an endless loop.
        s.world.frame(1.0f / 60.0f);
        EXPECT_EQ(s.bike().accelFwd, 0.0f) << "no key reaches a scene that is still starting";
    }
    EXPECT_TRUE(s.world.acceptsInput());
    s.world.frame(1.0f / 60.0f);
    EXPECT_EQ(s.bike().accelFwd, 1.0f) << "the key was held back, not lost";
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// A respawn replaces the bike at once: a control in the same frame reaches the new bike, never the
// dying one.
TEST(RideScene, ARespawnLeavesNoWindowForAControlOnTheDyingBike) {
    RideScene s;
    s.settle();
    test::LogCapture log;
    // Kept only for its address. After the respawn it is compared but never read through, as the
    // old bike may be gone.
    BikeControl* old = &s.bike();
    // The respawn is sent by name, and the key goes down before any frame has run, so both fall
    // into the same frame.
    ASSERT_TRUE(s.world.require("bikespawn").sendMessage("restartmopo"));
    s.input().keyDown(Key::Right);
    s.world.frame(1.0f / 60.0f);
    BikeControl& fresh = s.bike();
    EXPECT_NE(&fresh, old);
    EXPECT_EQ(fresh.accelFwd, 1.0f);
    // Two more seconds show that the new bike really drives on the held key and did not just
    // receive one value.
    s.run(2.0f);
    EXPECT_GT(s.bike().speed, 1.0f) << "the new bike rides on the held key";
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST(RideScene, ButtonKeysClickOncePerPress) {
    RideScene s;
    s.run(2.0f); // past the free ride's release and the first gear lock-out
    auto& camera = s.world.require("Main Camera").requireComponent<BikeCamera>();
    int gear = s.bike().currentGear;
    int view = camera.Switch;
    // Each key is down for one frame and up for the next. If the release clicked as well, the gear
    // and the view would move by two and the checks below would fail.
    for (Key k : {Key::E, Key::C}) {
        s.input().keyDown(k);
        s.world.frame(1.0f / 60.0f);
        s.input().keyUp(k);
        s.world.frame(1.0f / 60.0f);
    }
    EXPECT_EQ(s.bike().currentGear, gear + 1) << "E shifts up once";
    EXPECT_EQ(camera.Switch, view + 1) << "C switches the view once";
}

TEST(RideScene, BikeKeepsTheCourseHeadingWhileRiding) {
    RideScene s(120);
    s.bike().accelFwd = 1.0f;
    s.bike().shift = true;
    for (int i = 0; i < 10; ++i) {
        // Looking once a second, instead of only at the end, shows when a drift begins and catches
        // one that later swings back.
        s.run(1.0f);
        Vec3 euler = s.bike().transform().eulerAngles();
        // The course runs along world x, so a heading of 90 degrees makes x grow while z stays at
        // 0.
        EXPECT_NEAR(euler.y, 90.0f, 0.2f) << "after " << i + 1 << " s";
        EXPECT_NEAR(s.bike().transform().position().z, 0.0f, 0.01f);
    }
    EXPECT_GT(s.bike().transform().position().x, 100.0f);
}

} // namespace
} // namespace ks
