// Every bike ridden as a player rides it, with the ride's invariants checked after every fixed step:
// standing still, gas along the course through the upright push, a drop and the ramp, the lean into a
// wheelie and on to the tail, and the crash that ends the ride.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/bike/bike_model.h"
#include "tests/play/play_fixture.h"

namespace ks::test {
namespace {

/// One test per bike: the parameter is the bike index.
class EveryBike : public ::testing::TestWithParam<int> {};

std::string bikeName(const ::testing::TestParamInfo<int>& info) {
    return content::bikeModels()[static_cast<size_t>(info.param)].resource;
}

constexpr int kSettleSteps = 50;   // the first second of a bike
constexpr int kRegroundSteps = 25; // 0.5 s to be back on both wheels after touching down
constexpr int kRideOnSteps = 75;
constexpr int kMenuStep = 201;
/// How far a part's centre may dent into the road while the crash knocks it about, metres.
constexpr float kCrashDent = 0.2f;

// ---- at rest -------------------------------------------------------------------------------------

void restChecks(PlayRide& r, int from) {
    r.checks->each = [&r, from] {
        if (r.checks->step <= from)
            return;
        BikeControl& b = r.bike();
        r.check(b.speed < 1.0f, [&] { return "speed " + std::to_string(b.speed) + " with no input"; });
        r.check(r.gearText() == "N", [&] { return "gear shows '" + r.gearText() + "' at rest"; });
        r.check(b.currentGear <= 1, [&] { return "in gear " + std::to_string(b.currentGear) + " at rest"; });
    };
}

TEST_P(EveryBike, RestsStillInNeutralWhereItSpawnsAndAfterARespawn) {
    for (unsigned seed : playSeeds()) {
        PlayRide r(GetParam(), seed);
        restChecks(r, kSettleSteps);
        r.seconds(10.0f);
        float x = r.bikeObject().transform().position().x;
        r.check(std::fabs(x) < 0.05f,
                [&] { return "crept " + std::to_string(x) + " m from the spawn place"; });

        r.world.require("bikespawn").requireComponentNamed("bikespawn").call("restartmopo");
        restChecks(r, r.checks->step + kSettleSteps);
        r.frames(1);
        r.watchHull();
        r.seconds(5.0f);
        r.checks->each = nullptr;
        r.report();
    }
}

// ---- gas along the course ------------------------------------------------------------------------

/// Follows one ride with the gas held: what the bike does between its landings, and after the fall.
struct GasRide {
    PlayRide& r;
    int event = -1; // step of the last push, drop or ramp lip, while its landing is awaited
    const char* what = "";
    bool flew = false;
    int touchdown = -1;
    float speedAtEvent = 0.0f;
    int landings = 0;
    bool rampDone = false;
    int hull = 0;
    int fallStep = -1;
    float rampEnd = content::kRampAt + content::kRampLength * std::cos(glm::radians(content::kRampSlope));

    explicit GasRide(PlayRide& ride) : r(ride) {
        r.checks->each = [this] { step(); };
    }

    void startEvent(const char* name) {
        event = r.checks->step;
        what = name;
        flew = false;
        touchdown = -1;
        speedAtEvent = r.bike().speed;
    }

    void step() {
        int s = r.checks->step;
        if (fallStep < 0 && r.fallen())
            fallStep = s;
        if (fallStep >= 0)
            return afterFall(s);
        riding(s);
        if (!rampDone && event < 0 && r.wheelCentre(0).x > rampEnd) {
            rampDone = true;
            startEvent("the ramp");
        }
        if (event >= 0)
            landing(s);
        else if (s > kSettleSteps)
            r.check(r.bothGrounded(), [&] {
                return std::string("a wheel is off the road: front ") +
                       (r.wheel(0).isGrounded() ? "down" : "up") + ", rear " +
                       (r.wheel(1).isGrounded() ? "down" : "up") + " at x " +
                       std::to_string(r.bikeObject().transform().position().x);
            });
    }

    void riding(int) {
        BikeControl& b = r.bike();
        Vec3 p = b.transform().position();
        Vec3 v = r.body().velocity();
        r.check(finite(p) && finite(v) && std::isfinite(b.speed) && std::isfinite(b.motorRPM) &&
                    std::isfinite(b.Wheelie) && std::isfinite(b.wantedRPM),
                [&] { return "a value is not a number: position " + vec(p) + ", velocity " + vec(v); });
        for (int i : {0, 1}) {
            Vec3 c = r.wheelCentre(i);
            r.check(c.y > roadHeight(c.x) - 0.001f, [&] {
                return std::string(i == 0 ? "front" : "rear") + " wheel centre " + vec(c) +
                       " under the road at " + std::to_string(roadHeight(c.x));
            });
        }
        if (r.hullTouches() != hull) {
            hull = r.hullTouches();
            r.fail("the body touches the road with the rider on the bike, at " + vec(p));
        }
        if (b.accelFwd == 1.0f && r.forwardSpeed() > 0.5f)
            r.check(r.gearText() != "R",
                    [&] { return "gear shows R at " + std::to_string(b.speed) + " forward under gas"; });
    }

    void landing(int s) {
        if (!flew && r.neitherGrounded())
            flew = true;
        if (!flew) {
            r.check(s < event + 100, [&] { return std::string(what) + " never lifted the bike"; });
            if (s >= event + 100)
                event = -1;
            return;
        }
        if (touchdown < 0 && !r.neitherGrounded())
            touchdown = s;
        if (touchdown < 0) {
            r.check(s < event + 400, [&] { return std::string("no landing 8 s after ") + what; });
            if (s >= event + 400)
                event = -1;
            return;
        }
        if (s >= touchdown + kRegroundSteps)
            r.check(r.bothGrounded(), [&] {
                return std::string("not on both wheels ") + std::to_string(s - touchdown) + " steps after " +
                       what + "'s touchdown: front " + (r.wheel(0).isGrounded() ? "down" : "up") + ", rear " +
                       (r.wheel(1).isGrounded() ? "down" : "up");
            });
        if (s == touchdown + kRideOnSteps) {
            float now = r.bike().speed;
            r.check(now > 0.6f * speedAtEvent, [&] {
                return std::string("does not ride on after ") + what + ": speed " + std::to_string(now) +
                       ", was " + std::to_string(speedAtEvent);
            });
            ++landings;
            event = -1;
        }
    }

    // The rider is down: the ragdoll and the loose parts lie on the road, the menu comes on time.
    void afterFall(int s) {
        int since = s - fallStep;
        if (since > kMenuStep)
            return;
        if (since == kMenuStep - 1)
            r.check(!r.menuShown(), [] { return std::string("the end menu came before the 201st step"); });
        if (since == kMenuStep)
            r.check(r.menuShown(),
                    [] { return std::string("no end menu on the 201st step after the fall"); });
        for (Object* o : r.world.objects()) {
            if (!o->activeInHierarchy() || !o->getComponent<Rigidbody>())
                continue;
            Vec3 p = o->transform().position();
            if (std::fabs(p.x) > 5000.0f)
                continue; // the rider taken off the bike lies far away
            if (std::fabs(p.z) > 4.0f)
                continue; // the free ride's traffic, in its own lane beside the course
            // Parts knocked about in the crash, or lying under the fallen bike, may dent into the road;
            // none goes through it.
            r.check(p.y > roadHeight(p.x) - kCrashDent, [&] {
                return "'" + o->name() + "' is under the road at " + vec(p) + ", " + std::to_string(since) +
                       " steps after the fall";
            });
        }
    }
};

TEST_P(EveryBike, GasAlongTheCourseKeepsItOnItsWheelsThroughEveryLandingUntilTheLava) {
    for (unsigned seed : playSeeds()) {
        PlayRide r(GetParam(), seed);
        // This ride is about the landings: the free ride's police would stop a fast rider first.
        r.world.destroy(r.world.require("policecar"));
        GasRide ride(r);
        r.seconds(0.5f);
        r.hold(Key::Right);
        r.seconds(14.5f);
        ride.startEvent("the upright push");
        r.tap(Key::R);
        r.seconds(10.0f);
        ride.startEvent("the drop from 2 m");
        Transform& t = r.bikeObject().transform();
        t.setPosition(t.position() + Vec3(0, 2.0f, 0));
        // On to the ramp, over it, and into the lava beyond, which wants a wheelie and throws the rider.
        EXPECT_TRUE(r.until([&] { return r.fallen(); }, 90.0f))
            << r.who() << ": the lava never threw the rider";
        r.seconds(4.5f);
        EXPECT_EQ(ride.landings, 3) << r.who() << ": push, drop and ramp each land and ride on";
        EXPECT_TRUE(r.menuShown()) << r.who();
        r.checks->each = nullptr;
        r.report();
    }
}

// ---- the lean --------------------------------------------------------------------------------------

TEST_P(EveryBike, LeanWithGasLiftsTheFrontWheelWithTheForkAndReachesTheTailItsKindAllows) {
    const content::BikeModel& model = content::bikeModels()[static_cast<size_t>(GetParam())];
    float maxWheelie = model.tuning.maxWheelie.value_or(BikeSetting{}.maxWheelie);
    for (unsigned seed : playSeeds()) {
        // A top speed well above what the lean needs, so the wheelie has room to grow.
        PlayRide r(GetParam(), seed, 250);
        r.seconds(1.0f);
        // The fork's end in the body's own frame, taken while the bike stands level: where the front
        // axle hangs when its suspension is fully out.
        BikeControl& b = r.bike();
        Transform& body = b.bikeSetting.MainBody->transform();
        WheelComponent& front = b.wheels[0];
        Vec3 axleRest = front.axle->transform().parent()->transformPoint(front.startPos);
        Vec3 forkEnd = body.inverseTransformPoint(axleRest) - Vec3(0, b.bikeWheels.setting.Distance, 0);

        float highest = 0.0f;
        int coinsAtFall = -1;
        int lightsAtFall = 0;
        r.checks->each = [&] {
            if (r.fallen()) {
                if (coinsAtFall < 0) {
                    coinsAtFall = r.world.prefs().getInt("coins");
                    lightsAtFall = r.world.prefs().getInt("taillight");
                }
                return;
            }
            highest = std::max(highest, r.bike().Wheelie);
            if (r.bike().Wheelie <= 10.0f)
                return;
            Vec3 wheel = front.wheel->transform().position();
            Vec3 end = body.transformPoint(forkEnd);
            r.check(glm::length(wheel - end) < 0.05f, [&] {
                return "front wheel " + vec(wheel) + " is " + std::to_string(glm::length(wheel - end)) +
                       " m from the fork's end " + vec(end) + " at " + std::to_string(r.bike().Wheelie) +
                       " degrees";
            });
        };
        r.hold(Key::Right);
        ASSERT_TRUE(r.until([&] { return r.bike().speed > 25.0f; }, 5.0f)) << r.who();
        r.hold(Key::Up);
        EXPECT_TRUE(r.until([&] { return r.bike().Wheelie > 10.0f; }, 5.0f))
            << r.who() << ": no wheelie within 5 s of leaning back";
        bool scratched = false;
        r.until(
            [&] {
                scratched = scratched || r.bike().tailtoground == 1;
                return r.fallen() || r.bike().speed > 240.0f;
            },
            8.0f);
        r.let(Key::Up);
        r.seconds(1.0f);
        EXPECT_EQ(scratched, maxWheelie > 80.0f)
            << r.who() << ": the tail scratches exactly on the bikes whose cap is above 80 degrees (cap "
            << maxWheelie << ", highest " << highest << ")";
        if (model.look.tailLight && scratched) {
            EXPECT_GE(r.world.prefs().getInt("taillight"), 1)
                << r.who() << ": the tail scratch broke no light";
        }
        if (maxWheelie >= 100.0f) {
            EXPECT_TRUE(r.fallen()) << r.who() << ": held past 100 degrees the rider falls";
        }
        if (coinsAtFall >= 0) {
            EXPECT_EQ(r.world.prefs().getInt("coins") - coinsAtFall,
                      200 * (r.world.prefs().getInt("taillight") - lightsAtFall))
                << r.who() << ": after the fall only a tail light striking the road pays";
        }
        r.checks->each = nullptr;
        r.report();
    }
}

INSTANTIATE_TEST_SUITE_P(Play, EveryBike, ::testing::Range(0, 18), bikeName);

} // namespace
} // namespace ks::test
