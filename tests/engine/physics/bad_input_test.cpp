// Unusable values: a warning in the log and no part in the world, never a crash or a NaN.
#include <cmath>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "bike_fixture.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"

namespace ks::test {
namespace {

/// Collects the log's lines for the test's lifetime.
struct LogCapture {
    // Keeps the last 200 lines; older ones drop out and are no longer counted.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(200);
    // Member initialisers run before the constructor's body, so this holds the logger that was in
    // use before the capture replaces it, and the destructor can put it back.
    std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
    LogCapture() { spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink)); }
    ~LogCapture() { spdlog::set_default_logger(previous); }
    // Counts the lines that contain the text; a line that has it twice counts once.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : sink->last_formatted())
            n += line.find(text) != std::string::npos;
        return n;
    }
};

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct BadInputTest : PhysicsFixture {
    // Built after the physics fixture and destroyed before it, so the capture covers the test
    // itself but not the construction of the fixture.
    LogCapture log;
};

TEST_F(BadInputTest, UnusableCollidersTakeNoPartAndWarnOnce) {
    const float nan = std::nanf("");
    ground();
    struct Case {
        const char* name;
        std::function<void(Object&)> make;
        const char* warning;
    };
    const Case cases[] = {
        {"zero box",
         [](Object& o) {
             o.addComponent<BoxCollider>().size = {1, 0, 1};
         },
         "box size"},
        {"negative box",
         [](Object& o) {
             o.addComponent<BoxCollider>().size = {-1, -1, -1};
         },
         "box size"},
        {"nan box",
         [nan](Object& o) {
             o.addComponent<BoxCollider>().size = {nan, 1, 1};
         },
         "box size"},
        {"nan sphere", [nan](Object& o) { o.addComponent<SphereCollider>().radius = nan; }, "sphere radius"},
        {"flat capsule", [](Object& o) { o.addComponent<CapsuleCollider>().radius = 0.0f; },
         "capsule radius"},
        {"bad mesh",
         [](Object& o) {
             // One vertex but three indices: 1 and 2 point past the end of the vertex list.
             o.addComponent<MeshCollider>().setMesh({{0, 0, 0}}, {0, 1, 2});
         },
         "mesh index"},
    };
    std::vector<Object*> made;
    for (const Case& c : cases) {
        Object& o = world.create(c.name);
        o.transform().setPosition({0, 3, 0});
        c.make(o);
        made.push_back(&o);
    }
    // Starts straight above the unusable colliders, which all sit at y = 3, so any of them that
    // still took part would catch it on the way down.
    Object& falling = box("falling", {0, 6, 0});
    steps(100);
    for (const Case& c : cases)
        EXPECT_GE(log.count(c.warning), 1) << c.name;
    // Three of the cases are boxes and they share this text, hence 3 after 100 steps.
    EXPECT_EQ(log.count("box size"), 3) << "one warning per collider, not one per step";
    EXPECT_NEAR(falling.transform().position().y, 0.5f, 0.03f) << "unusable colliders do not stop anything";
    // The ray leaves out the fallen box, which rests in the same column and would otherwise be hit
    // before the ground.
    auto hit = physics.raycast({0, 10, 0}, {0, -1, 0}, 20.0f, {falling.getComponent<Rigidbody>(), false});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "ground");

    // Fixed values take part from the next step.
    made[0]->getComponent<BoxCollider>()->size = {1, 1, 1};
    steps(1);
    // The repaired box is 1 m high around y = 3, so its top at 3.5 now stops the ray before the
    // ground does.
    hit = physics.raycast({0, 10, 0}, {0, -1, 0}, 20.0f, {falling.getComponent<Rigidbody>(), false});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "zero box");
}

TEST_F(BadInputTest, NotANumberNeverReachesTheWorld) {
    const float nan = std::nanf("");
    ground();
    Object& b = box("crate", {0, 2, 0});
    auto& rb = *b.getComponent<Rigidbody>();
    // Every setter and force below gets at least one component that is not a number. Each such
    // call must be dropped, leaving the earlier velocity, centre of mass and gravity in force.
    rb.addForce({nan, 0, 0});
    rb.addTorque({0, nan, 0}, ForceMode::Impulse);
    rb.addForceAtPosition({1, 0, 0}, {nan, 0, 0});
    rb.setVelocity({nan, 0, 0});
    rb.setAngularVelocity({0, 0, nan});
    rb.setCenterOfMass({nan, 0, 0});
    rb.movePosition({nan, nan, nan});
    rb.moveRotation(Quat(nan, 0, 0, 0));
    physics.setGravity({0, nan, 0});
    steps(5);
    // The mass is assigned directly, so a bad value comes to light when the world steps; the steps
    // after each assignment give both bad masses the chance to do harm.
    rb.mass = nan;
    steps(5);
    rb.mass = 0.0f;
    steps(100);
    EXPECT_TRUE(finite(b.transform().position()));
    EXPECT_TRUE(finite(rb.velocity()));
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f) << "the body still falls and rests";
    // The refused gravity leaves the old one whole, not just its x and z.
    EXPECT_EQ(physics.gravity(), Vec3(0, -9.81f, 0));
    EXPECT_GE(log.count("not a number"), 5);
    EXPECT_GE(log.count("mass must be above 0"), 1);
}

TEST_F(BadInputTest, BrokenWheelsDoNothingUntilFixed) {
    const float nan = std::nanf("");
    ground(2000.0f);
    Bike bike = makeBike(world, {0, 0.8f, 0});
    bike.body->useGravity = false; // keeps the wheels' origins above the road meanwhile
    bike.front->radius = 0.0f;
    bike.rear->motorTorque = nan;
    Object& loose = world.create("loose");
    loose.addComponent<WheelCollider>(); // no body to carry
    steps(50);
    // Either fault is enough to put its wheel out of action: a zero radius at the front, a torque
    // that is not a number at the rear.
    EXPECT_FALSE(bike.front->isGrounded());
    EXPECT_FALSE(bike.rear->isGrounded());
    // One warning for each cause, although the faults last for 50 steps.
    EXPECT_EQ(log.count("radius must be above 0"), 1);
    EXPECT_EQ(log.count("must be numbers"), 1);
    EXPECT_EQ(log.count("needs a Rigidbody"), 1);
    EXPECT_TRUE(finite(bike.root->transform().position()));
    EXPECT_TRUE(std::isfinite(bike.rear->rpm()));

    // The same wheels are repaired in place; nothing is created anew.
    bike.front->radius = 0.3f;
    bike.rear->motorTorque = 0.0f;
    bike.body->useGravity = true;
    steps(150);
    EXPECT_TRUE(bike.front->isGrounded());
    // The springs give 0.1 m at their rest point plus 981 N / 35,000 N/m, about 0.028 m, under
    // half the weight. The body therefore rests at 0.2 + 0.3 - 0.128 + 0.3, about 0.672 m.
    EXPECT_NEAR(bike.root->transform().position().y, restingHeight(bike), 0.01f);
}

} // namespace
} // namespace ks::test
