/*
 * Tests skid marks at two levels. ManagerScene lays marks by hand to check how Skidmarks stores
 * them, joins neighbours into quads and builds its mesh. RideScene adds physics, ground and bikes,
 * so that WheelSkidmarks emitters on the wheel colliders lay the marks themselves. Marks are laid
 * first and show in the mesh after a following world frame, so the tests that read the mesh run a
 * frame in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/effects/Skidmarks.h"
#include "game/bike/effects/WheelSkidmarks.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

int quads(const Skidmarks& m) {
    // Six indices make the two triangles of a quad. The mesh must have a submesh, since front() on
    // an empty vector is undefined.
    return static_cast<int>(m.mesh().submeshes.front().size()) / 6;
}

// Every triangle of the mark mesh faces up.
void expectFacingUp(const Mesh& mesh) {
    const auto& p = mesh.positions;
    const auto& idx = mesh.submeshes.front();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // The cross product of two edges gives the side the winding faces. A flipped winding makes
        // y negative, and a triangle without area gives 0 and fails as well.
        Vec3 n = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
        EXPECT_GT(n.y, 0.0f) << "triangle " << i / 3;
    }
}

// A manager alone, for laying marks by hand.
struct ManagerScene {
    explicit ManagerScene(int maxMarks = 1024) {
        world.build([&] {
            manager = &world.create("Skidmarks").addComponent<Skidmarks>();
            // Set inside the build, ahead of the first frame below, so that the manager starts
            // with this capacity.
            manager->maxMarks = maxMarks;
        });
        world.frame(1.0f / 60.0f);
    }
    /// Lays `n` marks 0.5 m apart along `direction` from `from` as one strip; returns the last.
    int strip(Vec3 from, Vec3 direction, int n, int last = Skidmarks::kNoMark) {
        // Passing on the index that the previous call returned is what joins the marks; the
        // default kNoMark opens a new strip.
        for (int i = 0; i < n; ++i)
            last = manager->addSkidMark(from + direction * (0.5f * static_cast<float>(i)), kUp, 0.4f, last);
        return last;
    }
    void frame() { world.frame(1.0f / 60.0f); }

    World world;
    Skidmarks* manager = nullptr;
};

TEST(Skidmarks, StripIsOneBandOfQuadsOnTheGround) {
    // Both ways along x, and along z: the quads must face up and keep their width whatever the
    // direction of travel.
    for (Vec3 direction : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)}) {
        ManagerScene s;
        s.strip(Vec3(0, 0, 0), direction, 5);
        s.frame();
        const Mesh& mesh = s.manager->mesh();
        std::string problem;
        EXPECT_TRUE(mesh.validate(problem)) << problem;
        // Five marks leave four gaps, and one quad fills each gap.
        EXPECT_EQ(quads(*s.manager), 4);
        expectFacingUp(mesh);
        // Horizontal unit vector square to the travel. The strip runs through the origin, so a
        // vertex's dot product with it is the distance from the centre line, half the mark width
        // on either side.
        Vec3 across = glm::cross(direction, kUp);
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            Vec3 v = mesh.positions[i];
            EXPECT_FLOAT_EQ(v.y, s.manager->groundOffset);
            EXPECT_NEAR(std::fabs(glm::dot(v, across)), s.manager->markWidth / 2.0f, 1e-4f);
            EXPECT_FLOAT_EQ(mesh.colours[i].a, 0.4f) << "strength shows as alpha";
        }
    }
}

TEST(Skidmarks, NewStripDoesNotJoinTheOldOne) {
    ManagerScene s;
    s.strip(Vec3(0, 0, 0), kRight, 3);
    s.strip(Vec3(10, 0, 0), kRight, 3);
    s.frame();
    // Three marks make two quads, so two strips make four; a fifth would be a bridge from x = 1 to
    // x = 10.
    EXPECT_EQ(quads(*s.manager), 4);
    for (Vec3 v : s.manager->mesh().positions)
        EXPECT_TRUE(v.x <= 1.0f + 1e-4f || v.x >= 10.0f - 1e-4f) << "nothing bridges the gap at x " << v.x;
}

TEST(Skidmarks, MarkTooNearTheLastIsNotLaid) {
    ManagerScene s;
    int first = s.manager->addSkidMark(Vec3(0, 0, 0), kUp, 0.5f, Skidmarks::kNoMark);
    // Only 5 cm from the first mark. The call returns the index it was given, so a caller can keep
    // passing its last mark until it has moved far enough.
    int again = s.manager->addSkidMark(Vec3(0.05f, 0, 0), kUp, 0.5f, first);
    EXPECT_EQ(again, first);
    EXPECT_EQ(s.manager->markCount(), 1);
}

TEST(Skidmarks, OldestMarksGiveWayAndAreNeverJoinedAgain) {
    // Room for four marks. The two at x = 0 and 0.5 give way to the eight that start at x = 20, of
    // which those at 22, 22.5, 23 and 23.5 remain.
    ManagerScene s(4);
    int early = s.strip(Vec3(0, 0, 0), kRight, 2);
    s.strip(Vec3(20, 0, 0), kRight, 8);
    EXPECT_EQ(s.manager->markCount(), 4);
    s.frame();
    EXPECT_EQ(quads(*s.manager), 3) << "the oldest kept mark lost its predecessor";
    // By now the mark that early stood for has been overwritten. The new mark at x = 1 must stand
    // alone and make no quad; joined to whatever replaced the old one, it would put vertices near
    // x = 1.
    s.manager->addSkidMark(Vec3(1, 0, 0), kUp, 0.5f, early);
    s.frame();
    for (Vec3 v : s.manager->mesh().positions)
        EXPECT_GT(v.x, 15.0f) << "no quad leads back to an overwritten mark";
}

TEST(Skidmarks, UnusableMarksAreRefused) {
    ManagerScene s;
    const float nan = std::nanf("");
    EXPECT_EQ(s.manager->addSkidMark(Vec3(nan, 0, 0), kUp, 0.5f, Skidmarks::kNoMark), Skidmarks::kNoMark);
    // A zero normal has no direction, so the mark is refused and, like the NaN position, takes up
    // no place in the count.
    EXPECT_EQ(s.manager->addSkidMark(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.5f, Skidmarks::kNoMark),
              Skidmarks::kNoMark);
    EXPECT_EQ(s.manager->markCount(), 0);
    int a = s.manager->addSkidMark(Vec3(0, 0, 0), kUp, nan, Skidmarks::kNoMark);
    s.manager->addSkidMark(Vec3(0, 0, 1), kUp, 7.0f, a);
    s.frame();
    // NaN fails both comparisons, so this catches a NaN strength that reaches the mesh as well as
    // an unclamped 7.
    for (Vec4 c : s.manager->mesh().colours)
        EXPECT_TRUE(c.a >= 0.0f && c.a <= 1.0f);
}

TEST(Skidmarks, ReadsTheShadowFlagWhenItStarts) {
    for (int shadow : {0, 1}) {
        World world;
        world.prefs().setInt("shadow", shadow);
        Skidmarks* m = nullptr;
        world.build([&] { m = &world.create("Skidmarks").addComponent<Skidmarks>(); });
        // The flag is in the prefs before the manager exists; this frame lets the manager start
        // and pass it on to its renderer.
        world.frame(1.0f / 60.0f);
        EXPECT_EQ(m->shadow, shadow);
        EXPECT_EQ(m->object().requireComponent<MeshRenderer>().receiveShadows, shadow == 1);
    }
}

// A flat ground, the manager and bikes facing world +x on two wheel colliders. Each bike carries its
// real controller, switched off, so the spin flag is what the test sets.
struct RideScene {
    RideScene() {
        world.build([&] {
            Object& g = world.create("ground");
            // A box 1 m thick centred at -0.5 puts the top of the ground at y = 0, the height that
            // the marks are measured against.
            g.transform().setPosition(Vec3(0, -0.5f, 0));
            g.addComponent<BoxCollider>().size = Vec3(400, 1, 400);
        });
    }
    Skidmarks& addManager() {
        Skidmarks* m = nullptr;
        world.build([&] { m = &world.create("Skidmarks").addComponent<Skidmarks>(); });
        return *m;
    }
    Object& addBike(Vec3 at) {
        Object* bike = nullptr;
        world.build([&] {
            bike = &world.create("mopo");
            bike->transform().setPosition(at);
            // Turns the bike's forward z axis to world +x, so the wheels at local z 0.7 and -0.7
            // lie one behind the other along x.
            bike->transform().setEulerAngles(Vec3(0, 90, 0));
            bike->addComponent<BoxCollider>().size = Vec3(0.4f, 0.3f, 1.2f);
            auto& body = bike->addComponent<Rigidbody>();
            body.mass = 200.0f;
            // Rotation about Y is locked so that the bike keeps its heading while a test pushes it
            // sideways.
            body.constraints = FreezeRotationX | FreezeRotationY;
            // The controller makes the wheel colliders "WheelFrontWheelCollider" and
            // "WheelBackWheelCollider" at its wheel models when it wakes.
            auto& control = bike->addComponent<BikeControl>();
            control.setEnabled(false);
            control.bikeWheels.setting = {.Radius = 0.3f, .Weight = 20.0f, .Distance = 0.2f};
            ConnectWheel& parts = control.bikeWheels.wheels;
            for (auto [name, z, axle, wheel] :
                 {std::tuple{"WheelFront", 0.7f, &parts.AxleFront, &parts.wheelFront},
                  {"WheelBack", -0.7f, &parts.AxleBack, &parts.wheelBack}}) {
                Object& a = world.create(std::string(name) + "Axle", &bike->transform());
                // The axles hang 0.3 m below the body: with the bike at y = 0.55 they are at 0.25,
                // closer to the ground than the wheel radius of 0.3.
                a.transform().setLocalPosition(Vec3(0, -0.3f, z));
                *axle = a;
                *wheel = world.create(name, &a.transform());
            }
        });
        return *bike;
    }
    static WheelCollider& wheel(Object& bike, const char* name) {
        // The result of find is dereferenced unchecked, so call this once the controller has made
        // its wheel colliders.
        return bike.transform().find(name)->object().requireComponent<WheelCollider>();
    }
    static int emitters(Object& bike) {
        return static_cast<int>(bike.getComponentsInChildren<WheelSkidmarks>().size());
    }

    World world;
    // Declared after world because its initialiser uses it. Both are ready before the constructor
    // body runs, so the ground's collider is built with the physics system already in place.
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
};

TEST(Skidmarks, FirstPassEquipsTheScenesWheelsUnlessTesttt) {
    RideScene s;
    s.addManager();
    Object& first = s.addBike(Vec3(0, 0.6f, 0));
    // The first pass runs in this frame, when both wheels of the bike exist.
    s.world.frame(1.0f / 60.0f);
    EXPECT_EQ(RideScene::emitters(first), 2);

    Object& later = s.addBike(Vec3(10, 0.6f, 0));
    steps(s.world, 5);
    EXPECT_EQ(RideScene::emitters(later), 0) << "the manager equips wheels itself only once";
}

TEST(Skidmarks, TestttEquipsEveryWheelOnceAndStopsTheFirstPass) {
    RideScene s;
    Skidmarks& manager = s.addManager();
    Object& first = s.addBike(Vec3(0, 0.6f, 0));
    // Called before the first frame, so skidmake is already set when the first pass would run.
    manager.testtt();
    EXPECT_TRUE(manager.skidmake);
    Object& unseen = s.addBike(Vec3(10, 0.6f, 0));
    s.world.frame(1.0f / 60.0f);
    EXPECT_EQ(RideScene::emitters(first), 2);
    EXPECT_EQ(RideScene::emitters(unseen), 0) << "skidmake set: the first pass attaches nothing";

    Object& respawned = s.addBike(Vec3(20, 0.6f, 0));
    // Called by name, and twice: the first call equips the two bikes that have no emitters yet,
    // and the second must find them equipped and add nothing.
    manager.call("testtt");
    manager.call("testtt");
    EXPECT_EQ(RideScene::emitters(respawned), 2);
    EXPECT_EQ(RideScene::emitters(first), 2) << "a wheel keeps its one emitter";
    EXPECT_EQ(RideScene::emitters(unseen), 2);
}

// The bike rolls along +x and drifts sideways; only the spinning rear wheel lays marks.
TEST(Skidmarks, SpinningRearWheelLaysMarksRollingOneDoesNot) {
    struct Case {
        int suttaa;
        bool rearEmits;
        bool marks;
    };
    // Marks need both the spin flag and a working rear emitter; without either there are none. In
    // the third case the front emitter is still on with suttaa set, which shows that the flag
    // doesn't make the front wheel lay marks.
    for (Case c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
        RideScene s;
        Skidmarks& manager = s.addManager();
        Object& bike = s.addBike(Vec3(0, 0.55f, 0));
        // Gives the bike time to settle on its wheels and the manager's first pass time to add the
        // emitters, which the lookup below needs.
        steps(s.world, 30);
        bike.requireComponent<BikeControl>().suttaa = c.suttaa;
        bike.transform()
            .find("WheelBackWheelCollider")
            ->object()
            .requireComponent<WheelSkidmarks>()
            .setEnabled(c.rearEmits);
        RideScene::wheel(bike, "WheelBackWheelCollider").motorTorque = 600.0f;
        // The 1.5 m/s across the heading gives the wheel its sideways slip, and 4 m/s forward over
        // 20 steps carries it far enough for several spaced marks.
        bike.requireComponent<Rigidbody>().setVelocity(Vec3(4, 0, 1.5f));
        steps(s.world, 20);
        s.world.frame(1.0f / 60.0f);
        SCOPED_TRACE("suttaa " + std::to_string(c.suttaa) + (c.rearEmits ? ", rear emits" : ", front only"));
        EXPECT_EQ(manager.markCount() > 0, c.marks);
        if (!c.marks)
            continue;
        EXPECT_GT(quads(manager), 0) << "consecutive marks are joined";
        float strongest = 0.0f;
        for (size_t i = 0; i < manager.mesh().positions.size(); ++i) {
            EXPECT_NEAR(manager.mesh().positions[i].y, manager.groundOffset, 0.03f) << "on the ground";
            strongest = std::max(strongest, manager.mesh().colours[i].a);
        }
        EXPECT_GT(strongest, 0.0f) << "the sideways slip shows";
    }
}

TEST(Skidmarks, EmitterSwitchedOffAndOnStartsANewStrip) {
    RideScene s;
    Skidmarks& manager = s.addManager();
    Object& bike = s.addBike(Vec3(0, 0.55f, 0));
    steps(s.world, 30);
    bike.requireComponent<BikeControl>().suttaa = 1;
    auto& emitter =
        bike.transform().find("WheelBackWheelCollider")->object().requireComponent<WheelSkidmarks>();
    auto slide = [&] {
        bike.requireComponent<Rigidbody>().setVelocity(Vec3(4, 0, 1.5f));
        steps(s.world, 10);
    };
    slide();
    emitter.setEnabled(false);
    Vec3 p = bike.transform().position();
    // The bike jumps 20 m while the emitter is off. If the emitter kept its last mark, the first
    // one laid after switching on would be joined to it right across the gap.
    bike.transform().setPosition(Vec3(p.x + 20.0f, p.y, p.z));
    steps(s.world, 2);
    emitter.setEnabled(true);
    slide();
    s.world.frame(1.0f / 60.0f);
    ASSERT_GT(quads(manager), 2);
    const Mesh& mesh = manager.mesh();
    // Vertices come in fours, one group per quad. A quad bridging the jump would be some 20 m
    // long, far over the 2 m limit, while joined neighbours stay well below it.
    for (size_t q = 0; q + 3 < mesh.positions.size(); q += 4)
        EXPECT_LT(glm::length(mesh.positions[q + 2] - mesh.positions[q]), 2.0f) << "quad " << q / 4;
}

TEST(Skidmarks, EmitterWithoutManagerSaysSoAndLaysNothing) {
    LogLines log;
    RideScene s;
    Object& bike = s.addBike(Vec3(0, 0.55f, 0));
    bike.requireComponent<BikeControl>().suttaa = 1;
    // There is no manager to equip the wheels, so each wheel collider gets its emitter by hand.
    s.world.build([&] {
        for (auto* w : bike.getComponentsInChildren<WheelCollider>())
            w->object().addComponent<WheelSkidmarks>();
    });
    steps(s.world, 20);
    // Two emitters give one message each; it isn't repeated over the 20 steps.
    EXPECT_EQ(log.count("No skidmarks object found. Skidmarks will not be drawn"), 2);
    EXPECT_EQ(log.count("failed"), 0);
}

} // namespace
