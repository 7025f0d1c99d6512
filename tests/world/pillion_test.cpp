// The free ride's pillion passenger on the real bike: seated on a hinge to the bike's 2D body, only in
// free ride, and laid on the ground by a steep wheelie while the rider rides on.
#include <gtest/gtest.h>

#include "content/world/pillion.h"
#include "engine/core/memory_preferences.h"
#include "engine/input/input.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "game/bike/drive/BikeControl.h"
#include "game/world/props/kyytilainen.h"
#include "tests/world/free_ride_fixture.h"

namespace ks {
namespace {

// Counts the hinges on the bike that still hold the passenger. Joints that are doomed, unlinked or
// tied to another body are passed over, so the result is 1 while it is seated and 0 once it is
// off, and a doubled hinge would show as 2.
int hingesToPassenger(World& w) {
    int n = 0;
    for (const auto& c : w.require("mopo").components())
        if (auto* j = dynamic_cast<HingeJoint2D*>(c.get()); j && !j->object().doomed() && j->linked())
            if (Rigidbody2D* other = j->connectedBody.peek(); other && other->object().name() == "katumies2")
                ++n;
    return n;
}

TEST(Pillion, OnlyAFreeRideSeatsThePassenger) {
    // An empty maa stands for a preference that was never saved, which must count as free ride
    // just as 999 does. A playerisin other than 0 rules the passenger out even with 999.
    struct Case {
        std::optional<int> maa;
        int playerisin;
        bool seated;
    };
    for (Case c : {Case{std::nullopt, 0, true}, Case{999, 0, true}, Case{999, 2, false}, Case{0, 0, false},
                   Case{101, 0, false}, Case{305, 0, false}}) {
        // Fresh preferences for each case, so that a maa saved by one cannot answer for the case
        // that leaves it unset.
        MemoryPreferences prefs;
        if (c.maa)
            prefs.setInt("maa", *c.maa);
        prefs.setInt("playerisin", c.playerisin);
        EXPECT_EQ(content::freeRideSaved(prefs), c.seated) << c.maa.value_or(-1) << " " << c.playerisin;
    }
    // The cases above ask only the rule; this one builds the scene and shows that it obeys the
    // rule.
    test::FreeRide lava(101);
    EXPECT_EQ(lava.world.find("katumies2"), nullptr) << "a lava level's bike rides alone";
}

/// Free ride on a bike that grips and lifts its front as the rider leans back.
struct LeaningRide : test::HeadlessGame {
    // The statistics are saved before the scene is loaded, so the bike is built with them. The
    // single frame of length zero uses up no riding time.
    LeaningRide() {
        PreferenceStore& p = world.prefs();
        for (auto [key, value] :
             {std::pair{"arvospeed", 200}, std::pair{"arvoacc", 60}, std::pair{"arvogrip", 70},
              std::pair{"arvowheelie", 20}, std::pair{"playerisin", 0}, std::pair{"maa", 999}})
            p.setInt(key, value);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }
};

TEST(Pillion, ThePassengerRidesOnItsHingeUntilASteepWheelieLaysItOnTheGround) {
    LeaningRide ride;
    World& w = ride.world;
    Object* passenger = w.find("katumies2");
    ASSERT_NE(passenger, nullptr);
    auto& k = passenger->requireComponent<kyytilainen>();
    ride.world.advance(0.5f);
    EXPECT_EQ(hingesToPassenger(w), 1);
    EXPECT_NE(w.find("takarengas"), nullptr);
    Transform& bike = w.require("mopo").transform();
    // Taken relative to the bike, because both will be moving when the seat height is compared
    // again at speed.
    Vec3 seat = passenger->transform().position() - bike.position();
    EXPECT_LT(seat.x, 0.0f) << "behind the bike's middle";
    EXPECT_GT(seat.y, -0.3f) << "up on the seat";

    Input& input = *w.system<Input>();
    input.keyDown(Key::Right);
    BikeControl& drive = w.require("mopo").requireComponent<BikeControl>();
    // The step limit turns a bike that cannot reach 25 into a failed ASSERT instead of an endless
    // loop. The gas stays held through the lean that follows.
    for (int i = 0; i < 600 && drive.speed < 25.0f; ++i)
        w.frame(World::kFixedStep);
    ASSERT_GE(drive.speed, 25.0f);
    EXPECT_EQ(k.kerran, 0) << "riding on both wheels it stays on";
    EXPECT_NEAR((passenger->transform().position() - bike.position()).y, seat.y, 0.1f) << "still seated";
    input.keyDown(Key::Up);
    for (int i = 0; i < 500 && k.kerran == 0; ++i)
        w.frame(World::kFixedStep);
    ASSERT_EQ(k.kerran, 1) << "the wheelie never brought it down, wheelie " << drive.Wheelie;
    EXPECT_GT(drive.Wheelie, 45.0f);
    // One more step lets the release take effect before the hinges are counted.
    w.frame(World::kFixedStep);
    EXPECT_EQ(hingesToPassenger(w), 0) << "off the bike";
    EXPECT_EQ(passenger->transform().parent(), &w.require("Bottom").transform());
    EXPECT_NE(w.require("Player").transform().parent(), nullptr) << "the rider still sits on the bike";
    // The passenger is about to be destroyed, after which the raw pointer must not be used. The
    // handle can still be asked whether the object lives. The 110 steps are 2.2 s, a little more
    // than the time it lies on the ground.
    Handle<Object> gone(*passenger);
    for (int i = 0; i < 110 && gone.alive(); ++i)
        w.frame(World::kFixedStep);
    EXPECT_FALSE(gone.alive()) << "gone about 2 s after it came off";
}

} // namespace
} // namespace ks
