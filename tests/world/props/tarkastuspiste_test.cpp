/*
 * Checks an endless road: a marker moves its parent segment ahead once the bike is far enough
 * past, and a move also supplies a road car if none exists. The tests place the bike by hand,
 * after the component's one-second wait unless the wait itself is tested, then step single frames
 * and compare positions. Two segments 100 apart show that each marker decides for itself.
 */
#include <gtest/gtest.h>

#include "game/world/props/tarkastuspiste.h"
#include "tests/support/log_capture.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// Two road segments at x = 0 and x = 100, each with its marker at its start; the road car template
/// "roadcar".
struct RoadScene : WorldFixture {
    Object* segments[2] = {};
    tarkastuspiste* markers[2] = {};
    RoadScene() {
        load([this](World& w) {
            w.registerTemplate("roadcar", [](World& tw) -> Object& { return tw.create("roadcar"); });
            for (int i = 0; i < 2; ++i) {
                segments[i] = &w.create("segment");
                // Height -1 and side offset 3 are not zero, so a move that reset them would show.
                segments[i]->transform().setPosition({100.0f * i, -1.0f, 3.0f});
                // The marker is a child at the segment's own position, so its x equals the
                // segment's and moving the parent carries it along.
                Object& m = w.create("marker", &segments[i]->transform());
                markers[i] = &m.addComponent<tarkastuspiste>();
                markers[i]->endlessauto = "roadcar";
            }
        });
    }
    float segmentX(int i) const { return segments[i]->transform().position().x; }
    // Cars are counted as "endlesscar", not by the template's "roadcar", because the component
    // renames what it makes. One already marked for removal is left out.
    int cars() const {
        int n = 0;
        for (Object* o : world.objects())
            n += o->name() == "endlesscar" && !o->doomed();
        return n;
    }
};

} // namespace

TEST(Tarkastuspiste, MovesItsSegment1199AheadOnlyOnceTheBikeIsMoreThan750Past) {
    struct Case {
        float bikeX;
        float first, second;
    };
    // At 750.5 the first segment goes from 0 to 1199 while the second, only 650.5 behind, stays.
    // At 851 the second is 751 behind and goes from 100 to 1299.
    for (Case k :
         {Case{700.0f, 0, 100}, Case{750.0f, 0, 100}, Case{750.5f, 1199, 100}, Case{851.0f, 1199, 1299}}) {
        RoadScene s;
        s.run(1.1f);
        s.moveBike({k.bikeX, 0, 0});
        s.frame();
        EXPECT_FLOAT_EQ(s.segmentX(0), k.first) << k.bikeX;
        EXPECT_FLOAT_EQ(s.segmentX(1), k.second) << k.bikeX << ": several segments may move in one frame";
        EXPECT_FLOAT_EQ(s.segments[0]->transform().position().y, -1.0f);
        EXPECT_FLOAT_EQ(s.segments[0]->transform().position().z, 3.0f);
    }
}

TEST(Tarkastuspiste, WaitsASecondBeforeItKnowsTheBike) {
    RoadScene s;
    s.moveBike({2000, 0, 0});
    s.run(0.9f);
    EXPECT_FLOAT_EQ(s.segmentX(0), 0.0f);
    s.run(0.2f);
    // The first move leaves the segment at 1199, still 801 behind the bike, so another may follow
    // within these frames; hence no exact value.
    EXPECT_GT(s.segmentX(0), 0.0f);
}

TEST(Tarkastuspiste, AMovePutsOneRoadCar200AheadOfTheBikeWhenNoneIsThere) {
    RoadScene s;
    s.run(1.1f);
    // The bike is 760 past the first segment and 660 past the second, so one move happens and the
    // car is due at 760 + 200 = 960.
    s.moveBike({760, 0, 0});
    s.frame();
    ASSERT_EQ(s.cars(), 1);
    Transform& car = s.world.require("endlesscar").transform();
    EXPECT_EQ(car.position(), Vec3(960, 2.4f, 5));
    EXPECT_EQ(car.rotation(), Quat(1, 0, 0, 0));
    // A car parented to a segment would be dragged along by the next move.
    EXPECT_EQ(car.parent(), nullptr);
    s.moveBike({860, 0, 0}); // the second segment moves; the car is still there
    s.frame();
    EXPECT_EQ(s.cars(), 1);
    // With the bike at 860 and the segments at 1199 and 1299, no marker is due, so the missing car
    // is not replaced.
    s.world.destroy(s.world.require("endlesscar"));
    s.frame();
    s.frame();
    EXPECT_EQ(s.cars(), 0) << "no move, no car";
    // The first segment is now 761 behind and moves; the second, 661 behind, stays. The new car
    // stands at 1960 + 200 = 2160.
    s.moveBike({1960, 0, 0});
    s.frame();
    EXPECT_EQ(s.cars(), 1) << "the next move makes one again";
    EXPECT_FLOAT_EQ(s.world.require("endlesscar").transform().position().x, 2160.0f);
}

TEST(Tarkastuspiste, AMarkerOnNoSegmentOrWithoutABikeWarnsAndMovesNothing) {
    {
        tarkastuspiste* loose = nullptr;
        // Without a parent there is no segment to move, and the marker must not move itself
        // instead.
        WorldFixture s([&](World& w) { loose = &w.create("marker").addComponent<tarkastuspiste>(); });
        LogCapture log;
        s.run(1.1f);
        s.moveBike({5000, 0, 0});
        s.run(0.5f);
        EXPECT_EQ(log.count("is on no segment"), 1);
        EXPECT_TRUE(log.errors().empty());
        EXPECT_FLOAT_EQ(loose->transform().position().x, 0.0f);
    }
    {
        tarkastuspiste* m = nullptr;
        WorldFixture s(
            [&](World& w) {
                Object& seg = w.create("segment");
                m = &w.create("marker", &seg.transform()).addComponent<tarkastuspiste>();
            },
            Vec3(0), false);
        LogCapture log;
        s.run(2.0f);
        EXPECT_EQ(log.count("found no bike"), 1);
        EXPECT_TRUE(log.errors().empty());
        // The wait ends with `ready` at 1 even though no bike was found, and 2 s bring one
        // warning, not a stream of them.
        EXPECT_EQ(m->ready, 1);
    }
}
