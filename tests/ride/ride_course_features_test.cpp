// The ride scene's course features ridden on the real bike: a wheelie paying into the save, the
// obstacle crash and the end menu, lava, the finish, and pause and resume in the middle of a wheelie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "content/menus/ride_menu.h"
#include "content/ride/ride_course_features.h"
#include "content/ride/ride_crash.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_call.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/rider/BikeAnimation.h"
#include "game/common/number_format.h"
#include "game/common/rounding.h"
#include "tests/support/course_hazards.h"
#include "tests/support/headless_game.h"

namespace ks {

/// Counts the world's fixed steps, so a test counts steps without trusting frame arithmetic.
struct StepCounter : Component {
    KS_COMPONENT(StepCounter)
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};
// The registered field name makes the count readable by name as well as through the pointer the
// fixture keeps.
inline void StepCounter::describe(Describe<StepCounter>& d) {
    d.name("StepCounter").field("steps", &StepCounter::steps);
}

/// Stands in for the drag heat's referee on "gamelogic": counts the finishes it is told of.
struct FinishReferee : Component {
    KS_COMPONENT(FinishReferee)
    int finishes = 0;
    void itsemaaliin() { ++finishes; }
};
inline void FinishReferee::describe(Describe<FinishReferee>& d) {
    d.name("gamelogic").method("itsemaaliin", &FinishReferee::itsemaaliin);
}

namespace {

// A known, nonzero balance lets the tests check each payout as a difference and shows that a
// reward is added to the save, not written over it.
constexpr int kStartCoins = 1000;
/// Longest any watched event may take, in game seconds; a ride that never gets there fails.
constexpr float kPatience = 30.0f;

/// The real ride scene with the statistics of a garage bike that grips and does not lean back on its
/// own, so the rider's lean alone decides the wheelie; a fresh in-memory save with some coins; the
/// course's lava and obstacles laid on its road.
struct Ride : test::HeadlessGame {
    // The order matters: statistics and coins must be in the save before the scene loads and its
    // starts build the bike from them, and the hazards and the counter join before the first frame
    // so that they start together with the rest.
    Ride() {
        for (auto [key, value] :
             {std::pair{"arvospeed", 200}, std::pair{"arvoacc", 60}, std::pair{"arvogrip", 70},
              std::pair{"arvowheelie", 20}, std::pair{"coins", kStartCoins}})
            world.prefs().setInt(key, value);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        test::addCourseHazards(world);
        counter = &world.create("step counter").addComponent<StepCounter>();
        world.frame(0.0f); // runs the starts, which build the bike
    }

    BikeControl& bike() { return world.require("mopo").requireComponent<BikeControl>(); }
    Input& input() { return *world.system<Input>(); }
    void run(float seconds) { world.advance(seconds); }
    void step() { world.frame(World::kFixedStep); }
    /// Steps until `done` holds; false when it does not within `kPatience` seconds.
    bool stepUntil(const std::function<bool()>& done) {
        // The condition is checked before each step, so one that already holds costs no step, and
        // once more after the last. Callers can rely on the world standing at the first step
        // boundary where it became true.
        for (int i = 0; i < static_cast<int>(kPatience / World::kFixedStep); ++i) {
            if (done())
                return true;
            step();
        }
        return done();
    }
    void hold(Key key) { input().keyDown(key); }
    void let(Key key) { input().keyUp(key); }

    /// Puts the standing bike at course position `x`, on its wheels.
    void placeBikeAt(float x) {
        Transform& t = bike().transform();
        Vec3 p = t.position();
        // Only x changes; height and sideways position stay as the bike settled, which keeps the
        // wheels on the road.
        t.setPosition(Vec3(x, p.y, p.z));
        // Leftover speed would carry into the next run-up, so it is cleared, and one step then
        // lets the physics work from the new place.
        bike().object().requireComponent<Rigidbody>().setVelocity(Vec3(0));
        step();
    }
    /// Gas, then the lean once the bike is fast enough to lift its front.
    bool startWheelie() {
        // Both keys are still held when this returns true, so the wheelie goes on until the caller
        // releases them. On a false return the gas, and perhaps the lean, is held too.
        hold(Key::Right);
        if (!stepUntil([&] { return bike().speed > 25.0f; }))
            return false;
        hold(Key::Up);
        return stepUntil([&] { return bike().Wheelie > 20.0f; });
    }
    void click(const char* button) {
        runCalls(world, world.require(button).requireComponent<Button>().onClick);
    }

    // The seated rider gets the name "Player69" only when the ragdoll replaces it, so finding that
    // name means a crash has happened.
    bool fallen() { return world.find("Player69") != nullptr; }
    Vec3 menuAt() { return world.require("gamemenu").transform().localPosition(); }
    int coins() { return world.prefs().getInt("coins"); }
    /// Whether a pop-up under "Canvas" shows `text`.
    bool popupShows(const std::string& text) {
        for (Transform* child : world.require("Canvas").transform().children()) {
            // "Canvas" also holds things that are not pop-ups, so a child counts only if it has
            // the pop-up component and a child of its own to carry the text.
            if (!child->object().componentNamed("coinprefab") || child->childCount() == 0)
                continue;
            if (const Text* shown = child->child(0).object().getComponent<Text>();
                shown && shown->text == text)
                return true;
        }
        return false;
    }

    // The world owns the component; this pointer is set in the constructor and stays valid as long
    // as the counter's object is not destroyed.
    StepCounter* counter = nullptr;
};

TEST(RideCourseFeatures, RampLavaFinishAndGroundLieBeyondTheClearStart) {
    Ride r;
    struct Case {
        const char* tag;
        bool trigger;
        float fromX;
    };
    // Lava and finish must be triggers, which the bike rides through, while an obstacle must be
    // solid. Every object with the tag has to lie at or beyond the given x, so a hazard placed
    // nearer the start fails here.
    for (Case c : {Case{"lava", true, test::kLavaAt}, Case{"maali", true, content::kFinishAt},
                   Case{"este", false, test::kObstacleAt[0]}}) {
        auto found = r.world.findAllWithTag(c.tag);
        ASSERT_FALSE(found.empty()) << c.tag;
        for (Object* o : found) {
            EXPECT_GE(o->transform().position().x, c.fromX) << c.tag;
            EXPECT_EQ(o->requireComponent<Collider>().isTrigger, c.trigger) << c.tag;
        }
    }
    Object& ramp = r.world.require("ramp");
    EXPECT_EQ(ramp.tag(), "street") << "the wheels ride it as road";
    EXPECT_GT(ramp.transform().position().x, 1200.0f) << "the first 1,200 m stay plain road";
    EXPECT_GT(ramp.transform().eulerAngles().z, 1.0f) << "rises along the course";
    Object& ground = r.world.require("maa");
    EXPECT_EQ(ground.tag(), "maa");
    auto& box = ground.requireComponent<BoxCollider2D>();
    EXPECT_FALSE(box.isTrigger);
    // The box is centred on its object, so its top is the centre's height plus half the box
    // height, and that sum has to be zero, the level of the road.
    EXPECT_NEAR(ground.transform().position().y + box.size.y / 2, 0.0f, 1e-4f) << "top at the road";
    EXPECT_GE(box.size.x, content::kFinishAt) << "all along the course";
    EXPECT_NE(r.world.find("Skidmarks"), nullptr);
}

TEST(RideCourseFeatures, WheeliePaysItsMetresIntoTheSaveWithAPopUp) {
    Ride r;
    ASSERT_TRUE(r.startWheelie()) << "gas and lean lift the front, speed " << r.bike().speed;
    r.run(1.0f);
    EXPECT_FALSE(r.fallen());
    EXPECT_EQ(r.coins(), kStartCoins) << "nothing paid while the wheelie lasts";
    EXPECT_NE(r.world.require("current wheelie").requireComponent<Text>().text.find("Wheelie"),
              std::string::npos);
    // Letting go of lean and gas brings the front down, which ends the wheelie and triggers the
    // payout.
    r.let(Key::Up);
    r.let(Key::Right);
    float metres = 0.0f;
    // The bike sets mytime back to zero when the wheelie is over, so the last positive value is
    // kept on every step. Reading it only after the loop would give 0 metres.
    ASSERT_TRUE(r.stepUntil([&] {
        if (r.bike().mytime > 0.0f)
            metres = r.bike().mytime;
        return r.bike().Wheelie <= 10.0f && r.bike().mytime == 0.0f;
    }));
    ASSERT_GT(metres, 5.0f);
    // The reward is 9.9 coins a metre, rounded half to even. A wheelie of 50 m pays 495, so the
    // save goes from 1000 to 1495 and the pop-up reads "+495 Coins". The pop-up is formatted from
    // the same product, so the two amounts must agree.
    EXPECT_EQ(r.coins(), kStartCoins + roundHalfEven(metres * 9.9f)) << metres << " m";
    EXPECT_FLOAT_EQ(r.world.prefs().getFloat("myrecord"), metres);
    std::string shown = "+" + formatNumber(metres * 9.9f, "#") + " Coins";
    EXPECT_TRUE(r.popupShows(shown)) << shown;
}

TEST(RideCourseFeatures, ObstacleThrowsTheRiderAndTheEndMenuComesOnThe201stStep) {
    Ride r;
    // Taken before the crash, since afterwards the name "Player" belongs to the ragdoll and could
    // no longer identify the seated rider.
    Object* rider = &r.world.require("Player");
    r.placeBikeAt(test::kObstacleAt[0] - 40.0f);
    r.hold(Key::Right);
    ASSERT_TRUE(r.stepUntil([&] { return r.fallen(); })) << "bike at x " << r.bike().transform().position().x;
    // The fall is noticed at a step boundary, and the menu's delay is counted from this number in
    // fixed steps, not in seconds.
    int fellAt = r.counter->steps;
    float x = r.bike().transform().position().x;
    // Guards against a false pass: a rider who fell during the 40 m run-up would also satisfy the
    // wait above.
    EXPECT_NEAR(x, test::kObstacleAt[0], 3.0f) << "thrown by the obstacle, not on the way";
    EXPECT_EQ(&r.world.require("Player69"), rider) << "the seated rider is put away";
    Object& loose = r.world.require("Player");
    EXPECT_NE(&loose, rider);
    EXPECT_EQ(loose.transform().parent(), nullptr) << "the ragdoll is off the bike";
    EXPECT_EQ(r.bike().ready, 0);
    EXPECT_FALSE(r.world.require("gamemenu").transform().child(0).object().activeSelf());
    // Stopping exactly at 200 steps and then at 201 catches a menu that comes one step early as
    // well as one that comes late.
    ASSERT_TRUE(r.stepUntil([&] { return r.counter->steps == fellAt + 200; }));
    EXPECT_EQ(r.menuAt(), content::kRideMenuHidden) << "still away after 200 steps";
    ASSERT_TRUE(r.stepUntil([&] { return r.counter->steps == fellAt + 201; }));
    EXPECT_EQ(r.menuAt(), Vec3(0)) << "in view on the 201st";
}

// The same stretch is ridden twice: with both wheels down the rider must be thrown, with the front
// wheel up the bike must get across.
TEST(RideCourseFeatures, LavaThrowsARiderWithBothWheelsDown) {
    struct Case {
        bool wheelie;
        bool falls;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        Ride r;
        r.placeBikeAt(test::kLavaAt - 30.0f);
        if (c.wheelie)
            ASSERT_TRUE(r.startWheelie());
        else
            r.hold(Key::Right);
        float beyond = test::kLavaAt + test::kLavaLength + 5.0f;
        // Starts far above any real angle, so the first reading over the lava replaces it. If the
        // bike never got there, the value would stay huge.
        float lowestOverLava = 1e9f;
        ASSERT_TRUE(r.stepUntil([&] {
            // Watching begins one metre before the lava, so the front is known to be up already
            // when the bike enters.
            if (r.bike().transform().position().x > test::kLavaAt - 1.0f)
                lowestOverLava = std::min(lowestOverLava, r.bike().Wheelie);
            return r.fallen() || r.bike().transform().position().x > beyond;
        }));
        if (c.wheelie) {
            ASSERT_GT(lowestOverLava, 0.0f) << "the front stays up all across the lava";
        }
        EXPECT_EQ(r.fallen(), c.falls) << "wheelie " << c.wheelie;
        if (c.falls) {
            float x = r.bike().transform().position().x;
            // The fall has to happen on the lava itself, with two metres of allowance before its
            // edge.
            EXPECT_TRUE(x > test::kLavaAt - 2.0f && x < test::kLavaAt + test::kLavaLength) << x;
            EXPECT_EQ(r.world.require("current wheelie").requireComponent<Text>().text, "Wheelie to the end");
        }
    }
}

TEST(RideCourseFeatures, FinishTellsTheRefereeOnce) {
    Ride r;
    // The stand-in takes the drag referee's place, which ignores a finish outside a heat.
    Object& logic = r.world.require("gamelogic");
    r.world.destroy(*logic.componentNamed("gamelogic"));
    auto& referee = logic.addComponent<FinishReferee>();
    r.placeBikeAt(content::kFinishAt - 30.0f);
    r.hold(Key::Right);
    // Riding ten metres past the line gives the whole bike time to pass through the trigger, so a
    // second report from another part of it would show up in the count.
    ASSERT_TRUE(r.stepUntil([&] { return r.bike().transform().position().x > content::kFinishAt + 10.0f; }));
    EXPECT_EQ(referee.finishes, 1);
    EXPECT_FALSE(r.fallen());
}

TEST(RideCourseFeatures, PauseAndResumeKeepTheWheelieAndStopTime) {
    struct Case {
        const char* how;
        std::function<void(Ride&)> pause;
    };
    const Case cases[] = {
        {"pause button", [](Ride& r) { r.click("pausebutton"); }},
        {"Escape",
         [](Ride& r) {
             r.input().keyDown(Key::Escape);
             // One step lets the game read the key while it is down; releasing it before that
             // could lose the press.
             r.step();
             r.input().keyUp(Key::Escape);
         }},
    };
    for (const Case& c : cases) {
        Ride r;
        ASSERT_TRUE(r.startWheelie()) << c.how;
        c.pause(r);
        BikeControl& bike = r.bike();
        // The keys from startWheelie are still held and the pause has just taken effect, so this
        // is the angle that both the pause and the resume have to preserve.
        float angle = bike.Wheelie;
        EXPECT_GT(angle, 10.0f) << c.how;
        // The bike keeps a copy of the angle in wheelieoli while it is paused.
        EXPECT_EQ(bike.wheelieoli, angle) << c.how;
        EXPECT_EQ(r.world.timeScale(), 0.0f) << c.how;
        EXPECT_EQ(r.menuAt(), Vec3(0)) << c.how;
        Vec3 at = bike.transform().position();
        float clock = r.world.time();
        int steps = r.counter->steps;
        // The world is asked to advance two seconds at time scale zero: frames may pass, but the
        // step count, clock, position and angle must not change at all, hence the exact
        // comparisons.
        r.run(2.0f);
        EXPECT_EQ(r.counter->steps, steps) << c.how << ": no fixed step while paused";
        EXPECT_EQ(r.world.time(), clock) << c.how;
        EXPECT_EQ(bike.transform().position(), at) << c.how;
        EXPECT_EQ(bike.Wheelie, angle) << c.how;
        EXPECT_FALSE(r.fallen()) << c.how;

        r.click("resumebutton");
        EXPECT_EQ(r.world.timeScale(), 1.0f) << c.how;
        // Checked before any further frame, so it shows that resuming itself does not drop the
        // front.
        EXPECT_EQ(bike.Wheelie, angle) << c.how << ": the front stays up";
        EXPECT_EQ(r.menuAt(), content::kRideMenuHidden) << c.how;
        EXPECT_TRUE(bike.enabled()) << c.how;
        r.run(0.5f);
        EXPECT_GT(r.counter->steps, steps) << c.how;
        EXPECT_GT(bike.transform().position().x, at.x) << c.how << ": the ride goes on";
        EXPECT_FALSE(r.fallen()) << c.how;
    }
}

} // namespace
} // namespace ks

namespace ks {
namespace {

TEST(RideCourseFeatures, TailLightStrikingTheGroundPaysOnce) {
    Ride r;
    // Held above the course, then brought down onto the 2D ground as a falling bike brings it.
    Object& light = r.world.instantiate("taillight", Vec3(1300.0f, 1.0f, 0.0f), Quat(1, 0, 0, 0));
    // A step at height 1 comes first to show that the light pays for touching the ground and not
    // for merely existing.
    r.step();
    EXPECT_EQ(r.world.prefs().getInt("taillight"), 0) << "in the air";
    light.transform().setPosition(Vec3(1300.0f, 0.01f, 0.0f));
    // If the light never pays, this gives up after the usual patience and the expectations below
    // report it.
    r.stepUntil([&] { return r.world.prefs().getInt("taillight") != 0; });
    for (int i = 0; i < 20; ++i)
        r.step(); // resting on the ground pays no more
    // One reward of 200 on top of 1000 makes 1200; a second payment during the 20 resting steps
    // would make it 1400.
    EXPECT_EQ(r.coins(), kStartCoins + 200);
    EXPECT_EQ(r.world.prefs().getInt("taillight"), 1);
    EXPECT_EQ(r.world.require("coins").requireComponent<Text>().text, std::to_string(kStartCoins + 200));
    EXPECT_TRUE(r.popupShows("200+ Tail to ground!"));
}

TEST(RideCourseFeatures, RampThrowsTheBikeIntoTheAir) {
    Ride r;
    r.placeBikeAt(content::kRampAt - 60.0f);
    r.hold(Key::Right);
    Transform& t = r.bike().transform();
    // Wheels are looked up by name below the bike, so the names have to match the children of the
    // built bike.
    auto wheel = [&](const char* name) -> WheelCollider& {
        return t.find(name)->object().requireComponent<WheelCollider>();
    };
    WheelCollider& front = wheel("WheelFrontWheelCollider");
    WheelCollider& back = wheel("WheelBackWheelCollider");
    // Height of the ramp's lip: length times the sine of the slope, with degrees turned into
    // radians. A 20 m ramp at 30 degrees would end 10 m up.
    float rampTop = content::kRampLength * std::sin(content::kRampSlope * 3.14159265f / 180.0f);
    float highest = 0.0f;
    bool flew = false;
    ASSERT_TRUE(r.stepUntil([&] {
        highest = std::max(highest, t.position().y);
        // Airtime counts only beyond the ramp's end, and only when both wheels are off the ground
        // in the same step, so a hop on the way up does not pass. Once seen, it stays recorded
        // after the landing.
        if (t.position().x > content::kRampAt + content::kRampLength)
            flew = flew || (!front.isGrounded() && !back.isGrounded());
        return r.fallen() || t.position().x > content::kRampAt + content::kRampLength + 20.0f;
    }));
    EXPECT_TRUE(flew) << "both wheels off the ground past the ramp";
    EXPECT_GT(highest, rampTop) << "up the ramp and above its lip";
}

} // namespace
} // namespace ks
