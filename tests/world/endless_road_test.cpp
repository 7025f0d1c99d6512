// The endless road as free ride places it: its segments, their markers and scenery, the traffic, the
// police's road and the town, in the real ride scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/data/world_road.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/box_collider2d.h"
#include "game/world/police/policecar.h"
#include "game/world/props/randomjutut.h"
#include "game/world/props/tarkastuspiste.h"
#include "game/world/traffic/autoshow.h"
#include "game/world/traffic/car2.h"
#include "game/world/traffic/rata4auto.h"
#include "tests/world/free_ride_fixture.h"

namespace ks {
namespace {

// A segment's origin is its start, its lowest x, so the test needs only positions to check the
// joints. The ASSERTs guard pointers and lists that the lines after them read; the EXPECTs let the
// remaining segments be checked after a miss.
TEST(EndlessRoad, SegmentsLieEndToEndOverTheLoopUnderTheBikesLane) {
    test::FreeRide ride;
    std::vector<Object*> segments = ride.all("roadsegment");
    ASSERT_EQ(segments.size(), static_cast<size_t>(content::kSegmentCount));
    std::vector<float> starts;
    for (Object* s : segments) {
        Vec3 p = s->transform().position();
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        Transform* marker = s->transform().find("roadmarker");
        ASSERT_NE(marker, nullptr);
        auto* m = marker->object().getComponent<tarkastuspiste>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->endlessauto, "endlesscar");
        EXPECT_NEAR(marker->position().x, p.x, 1e-3f) << "the marker stands at its segment's start";
        Transform* flat = s->transform().find("ground2d");
        ASSERT_NE(flat, nullptr) << "the 2D ground goes with its segment";
        EXPECT_EQ(flat->object().tag(), "maa");
        auto& box = flat->object().requireComponent<BoxCollider2D>();
        EXPECT_FLOAT_EQ(box.size.x, content::kSegmentLength);
        // The box is placed by its centre, so half its size is taken off to find an edge: for a
        // length L the centre must lie at p.x + L / 2. The top edge is found the same way, by
        // adding half the height.
        EXPECT_NEAR(flat->position().x - 0.5f * box.size.x, p.x, 1e-2f) << "along the whole segment";
        EXPECT_NEAR(flat->position().y + 0.5f * box.size.y, 0.0f, 0.02f) << "its top at the road";
        starts.push_back(p.x);
    }
    // The segments come in the order of the world's object list, which need not follow the road.
    // Sorted, neighbours in the list are neighbours on the road and their gaps can be compared.
    std::sort(starts.begin(), starts.end());
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], content::kSegmentLength, 1e-2f);
    // From the first start to the last is one length short of the whole road, so the last
    // segment's own length is added. With 11 segments of 109, that is 1090 + 109 = 1199. The span
    // has to match kLoop, or the loop and the road laid out here would disagree.
    EXPECT_NEAR(starts.back() + content::kSegmentLength - starts.front(), tarkastuspiste::kLoop, 1e-2f);
    EXPECT_LT(starts.front(), ride.world.require("mopo").transform().position().x) << "the bike starts on it";
    // Each segment's street lies under the bike's lane.
    for (Object* s : segments) {
        Transform* street = s->transform().find("endlessstreet");
        ASSERT_NE(street, nullptr);
        EXPECT_EQ(street->object().tag(), "street");
    }
}

// Adding up the active children catches both failures: 0 would leave a segment bare, and 2 or more
// would stand variants inside one another.
TEST(EndlessRoad, EachSegmentShowsOneOfItsSixSceneryVariants) {
    test::FreeRide ride;
    for (randomjutut* r : ride.world.findAllOfType<randomjutut>()) {
        ASSERT_EQ(r->transform().childCount(), 6);
        int on = 0;
        for (int i = 0; i < 6; ++i)
            on += r->transform().child(i).object().activeSelf();
        EXPECT_EQ(on, 1);
    }
}

TEST(EndlessRoad, ThePoliceCarWaitsAtHomeOnItsRoadNetwork) {
    test::FreeRide ride;
    // The car goes home 1 s after its start and first looks for a speeding bike at 2 s, so 1.5 s
    // falls between the two, while it is sure to be waiting.
    ride.world.advance(1.5f);
    Object& car = ride.world.require("policecar");
    ASSERT_NE(car.getComponent<policecar>(), nullptr);
    Vec3 at = car.transform().position();
    EXPECT_NEAR(at.x, policecar::kHome.x, 0.5f);
    EXPECT_NEAR(at.z, policecar::kHome.z, 0.5f);
    auto* nav = ride.world.system<NavMeshWorld>();
    ASSERT_TRUE(nav->ready()) << "the road's own network made the mesh when the road was placed";
    // Home lies far to the side of the road at z 99 and the goal is on the bike's lane at z 0. A
    // complete path therefore needs one connected mesh between them, without which the car could
    // not reach the bike.
    NavPath path = nav->findPath(at, {900.0f, 0.5f, 0.0f});
    EXPECT_TRUE(path.complete) << "home is joined to the bike's road";
}

TEST(EndlessRoad, TheTownShowsForTheDailyEventAndTheFreeTrackOnly) {
    for (int maa : {0, 999}) {
        test::FreeRide ride(maa);
        // The town has to exist in both rides: for 999 it is switched off, not left out, so a
        // missing object is a failure and not a hidden town.
        Transform* town = ride.world.require("townmaster").transform().find("town");
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->object().activeSelf(), maa <= 0) << maa;
    }
}

TEST(EndlessRoad, ABikeRidingIntoTheWalkerCatCyclistAndPigKnocksEachOver) {
    for (const content::KnockOverPlace& k : content::kKnockOvers) {
        // A new ride for each place keeps a bike thrown about by one collision from spoiling the
        // next.
        test::FreeRide ride;
        ride.world.advance(2.0f); // the bike is released
        // Finding the figure first gives the later null its meaning: it was there and the bike
        // removed it. The ragdoll is checked the same way, present before it is expected gone.
        ASSERT_NE(ride.world.find(k.name), nullptr) << k.name;
        Object& bike = ride.world.require("mopo");
        // From 6 units short at 15 units a second the bike arrives after about 0.4 s, well inside
        // the 1 s that follows. The ragdoll's 201 steps, at 50 a second, last about 4 s, so the
        // rest of that second and the 4 s after it outlast them.
        bike.transform().setPosition(Vec3(k.x - 6.0f, bike.transform().position().y, 0.0f));
        bike.requireComponent<Rigidbody>().setVelocity({15, 0, 0});
        ride.world.advance(1.0f);
        EXPECT_EQ(ride.world.find(k.name), nullptr) << k.name << " was knocked over";
        ASSERT_NE(ride.world.find(k.ragdoll), nullptr) << k.name;
        ride.world.advance(4.0f);
        EXPECT_EQ(ride.world.find(k.ragdoll), nullptr)
            << k.name << ": the ragdoll is gone after its 201 steps";
    }
}

TEST(EndlessRoad, HalfAnHourOfRidingLeavesTheObjectCountBounded) {
    // A bike carried along the road at 30 m/s: the segments, their cars and the groups come and go.
    test::FreeRide ride;
    ride.world.destroy(ride.world.require("policecar")); // it would end the ride
    Object& bike = ride.world.require("mopo");
    auto& body = bike.requireComponent<Rigidbody>();
    // Kinematic, the body is not moved by gravity or collisions, so the distance covered depends
    // on the steps below alone.
    body.isKinematic = true;
    auto ridesFor = [&](float seconds) {
        // Half a unit a frame at 60 frames a second makes 30 units a second: 300 s cover 9000
        // units, and the 1500 s after them 45000 more, which is why the bike must end beyond
        // 50000.
        for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
            bike.transform().setPosition(bike.transform().position() + Vec3(0.5f, 0, 0));
            ride.world.frame(1.0f / 60.0f);
        }
    };
    ridesFor(300.0f);
    // The count is taken after 9000 units, when the road has already looped several times, so the
    // later comparison shows lasting growth and not the first filling of the road. The 40 extra
    // objects allow for groups that happen to be out at the moment of counting.
    size_t after5 = ride.world.objects().size();
    int cars5 = static_cast<int>(ride.world.findAllOfType<car2>().size());
    ridesFor(1500.0f);
    EXPECT_GT(bike.transform().position().x, 50000.0f);
    EXPECT_LE(ride.world.objects().size(), after5 + 40) << "no growth without end";
    // The floor of 4 matters when the first count fell in a gap between cars: with cars5 at 1, up
    // to 4 are still accepted.
    EXPECT_LE(static_cast<int>(ride.world.findAllOfType<car2>().size()), std::max(cars5, 4));
    // The road is still under the bike.
    bool under = false;
    for (Object* s : ride.all("roadsegment")) {
        float x = s->transform().position().x;
        // The start counts and the end does not, so a bike exactly on a joint belongs to the
        // segment ahead.
        under |=
            x <= bike.transform().position().x && bike.transform().position().x < x + content::kSegmentLength;
    }
    EXPECT_TRUE(under);
}

TEST(EndlessRoad, ItsPhysicsCarsDriveOnTheStreetUpToTheirSpeeds) {
    // The bike carried along at 14 m/s keeps the traffic near, and releases the tunnel's group at 520.
    test::FreeRide ride;
    ride.world.destroy(ride.world.require("policecar"));
    Object& bike = ride.world.require("mopo");
    bike.requireComponent<Rigidbody>().isKinematic = true;
    // 50 s at 14 units a second add 700 units. The group let go at 520 then has about 13 s left to
    // get up to speed before it is measured.
    for (int f = 0; f < 50 * 60; ++f) {
        bike.transform().setPosition(bike.transform().position() + Vec3(14.0f / 60.0f, 0, 0));
        ride.world.frame(1.0f / 60.0f);
    }
    ASSERT_GT(bike.transform().position().x, 640.0f) << "past the tunnel";
    // Taking a plain Component lets one helper serve all three car classes, whose bodies sit on
    // the same object as the car component.
    auto speedOf = [](Component* c) {
        return glm::length(c->object().requireComponent<Rigidbody>().velocity());
    };
    std::vector<car2*> topSpeedCars = ride.world.findAllOfType<car2>();
    ASSERT_GE(topSpeedCars.size(), 3u) << "the tunnel's group";
    for (car2* c : topSpeedCars)
        EXPECT_NEAR(speedOf(c), 14.0f, 0.5f) << c->object().name() << ": bike 0's top speed";
    std::vector<rata4auto*> recycled = ride.world.findAllOfType<rata4auto>();
    ASSERT_EQ(recycled.size(), 1u);
    EXPECT_NEAR(speedOf(recycled[0]), 14.0f, 0.5f);
    std::vector<autoshow*> pushing = ride.world.findAllOfType<autoshow>();
    ASSERT_EQ(pushing.size(), 1u);
    EXPECT_GT(speedOf(pushing[0]), 20.0f) << "no top speed but the air's";
}

TEST(EndlessRoad, TheStartGantryStaysOverTheStartWhileTheRoadMovesOn) {
    test::FreeRide ride;
    Object& gantry = ride.world.require("startgantry");
    // Far down the road the bike makes segments behind it move ahead. A gantry attached to one of
    // them would be carried along.
    ride.world.require("mopo").transform().setPosition(Vec3(900.0f, 0.9f, 0.0f));
    ride.world.advance(2.0f);
    Vec3 at = gantry.transform().position();
    EXPECT_NEAR(glm::length(at - Vec3(0, 1, 0)), 0.0f, 1e-3f);
    Vec3 e = gantry.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    // A heading just left of zero reads as nearly 360, so the shorter way round is measured: 359.5
    // counts as 0.5 and passes, 180 stays 180 and fails.
    EXPECT_LT(std::min(e.y, 360.0f - e.y), 1.0f) << "upright, its beam across the road";
}

} // namespace
} // namespace ks
