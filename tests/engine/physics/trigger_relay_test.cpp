/*
 * Flies a body through a trigger that carries a TriggerRelay and counts the calls that reach the
 * receiver. build has to run first, since it creates the relay and points gate at the component
 * expected to be called; flyThrough then sends a named body across. The tests vary the target and
 * the body's name.
 */
#include <gtest/gtest.h>

#include "engine/physics/trigger_relay.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// Counts the calls a relay sends.
struct Gate : Component {
    // The macro declares describe, which is defined below and registers hitnow under the string
    // the relay is given.
    KS_COMPONENT(Gate)
    int hits = 0;
    void hitnow() { ++hits; }
};

void Gate::describe(Describe<Gate>& d) {
    d.name("Gate").method("hitnow", &Gate::hitnow);
}

struct RelayFixture : PhysicsFixture {
    Gate* gate = nullptr;
    TriggerRelay* relay = nullptr;
    /// A trigger box at the origin with a relay to `target` ("" for itself), and the gate object.
    void build(const std::string& target) {
        Object& g = world.create("gate");
        gate = &g.addComponent<Gate>();
        Object& t = world.create("trigger");
        auto& box = t.addComponent<BoxCollider>();
        box.size = Vec3(2, 4, 4);
        box.isTrigger = true;
        relay = &t.addComponent<TriggerRelay>();
        relay->who = "mopo";
        relay->target = target;
        relay->method = "hitnow";
        // With an empty target the receiver is the trigger's own object, so hits must be read from
        // a Gate there.
        if (target.empty())
            gate = &t.addComponent<Gate>();
    }
    /// A body called `name` with a collider on a child, flying through the trigger along x.
    void flyThrough(const std::string& name) {
        Object& o = world.create(name);
        o.transform().setPosition({-5, 0, 0});
        auto& body = o.addComponent<Rigidbody>();
        body.useGravity = false;
        // The collider belongs to "part" while the name is on the body's object, so the relay has
        // to match the body and not the collider that entered.
        Object& part = world.create("part", &o.transform());
        part.addComponent<BoxCollider>().size = Vec3(0.5f);
        body.setVelocity({10, 0, 0});
        // The body goes 20 m, from x = -5 to 15, and overlaps the trigger for about 12 steps, yet
        // one call is expected.
        steps(100);
    }
};

} // namespace

TEST_F(RelayFixture, TheNamedBodyEnteringSendsTheMethodToTheTargetOnce) {
    for (const char* target : {"gate", ""}) {
        build(target);
        flyThrough("mopo");
        EXPECT_EQ(gate->hits, 1) << "'" << target << "': once for one pass";
        // Clears the round's objects, so the next build does not leave two objects called "gate".
        for (Object* o : world.objects())
            world.destroy(*o);
        steps(1);
    }
}

TEST_F(RelayFixture, AnythingElseEnteringDoesNothing) {
    build("gate");
    flyThrough("ball");
    EXPECT_EQ(gate->hits, 0);
}

TEST_F(RelayFixture, AMissingTargetIsLogged) {
    build("nowhere");
    // Starts before the flight, because the target is looked up when the body enters.
    LogCapture log;
    flyThrough("mopo");
    EXPECT_EQ(log.count("no object 'nowhere'"), 1);
    EXPECT_TRUE(log.errors().empty());
}
