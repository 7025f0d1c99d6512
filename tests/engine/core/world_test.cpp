/*
 * Runs small worlds through frames of chosen length and checks what their objects did and when. A
 * test builds objects, often with recorded, steps time with frame or advance, then reads the log
 * of hook entries or the fields of a component. Frame lengths matter: from a fresh world 0.02 s
 * gives exactly one fixed step and 0.001 s gives none. Tests that keep a Log declare it before the
 * World, so the vector outlives the components that point into it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "tests/engine/core/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::Recorder;

namespace {

using Log = std::vector<std::string>;

// The build holds awake back until the callback has returned, so the log pointer is already set
// and "name:awake" is recorded. Tests that care only about later hooks clear the log afterwards.
// The returned reference belongs to the world and dangles once the component has been destroyed.
Recorder& recorded(World& w, const std::string& name, Log& log, Transform* parent = nullptr) {
    Recorder* r = nullptr;
    w.build([&] {
        r = &w.create(name, parent).addComponent<Recorder>();
        r->log = &log;
    });
    return *r;
}

int count(const Log& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

struct Thrower : Component {
    KS_COMPONENT(Thrower)
    void update() override { throw MissingObject("gone"); }
};
void Thrower::describe(Describe<Thrower>& d) {
    d.name("Thrower");
}

// Asks for the victim right after destroying it, inside the same update, to show that removal is
// deferred. require throws when there is no victim, so a later frame would end this hook at its
// first line; the test runs a single frame.
struct Destroyer : Component {
    KS_COMPONENT(Destroyer)
    bool foundAfter = false;
    void update() override {
        world().destroy(world().require("victim"));
        foundAfter = world().find("victim") != nullptr;
    }
};
void Destroyer::describe(Describe<Destroyer>& d) {
    d.name("Destroyer");
}

// Keeps the delta seen from inside a fixed step, which differs from the one a test reads after the
// frame.
struct StepCounter : Component {
    KS_COMPONENT(StepCounter)
    int steps = 0;
    float stepDelta = 0.0f;
    void fixedUpdate() override {
        ++steps;
        stepDelta = world().deltaTime();
    }
};
void StepCounter::describe(Describe<StepCounter>& d) {
    d.name("StepCounter");
}

} // namespace

TEST(WorldLifecycle, HooksRunInEngineOrder) {
    Log log;
    World w;
    // The callback checks the log while the build is still open, which pins awake to the end of
    // the build and not to addComponent.
    w.build([&] {
        Object& o = w.create("a");
        o.addComponent<Recorder>().log = &log;
        EXPECT_TRUE(log.empty()) << "wake waits for the build to end";
    });
    EXPECT_EQ(log, (Log{"a:awake"}));
    w.frame(0.02f);
    EXPECT_EQ(log, (Log{"a:awake", "a:start", "a:fixed", "a:update", "a:late"}));
}

TEST(WorldLifecycle, ComponentsRunInCreationOrderParentsFirst) {
    Log log;
    World w;
    Recorder& p = recorded(w, "parent", log);
    recorded(w, "child", log, &p.transform());
    log.clear();
    // The frame is too short for a fixed step, so no "fixed" entries appear. The expected list
    // also shows that one hook runs on both components before the next hook begins.
    w.frame(0.001f);
    EXPECT_EQ(log, (Log{"parent:start", "child:start", "parent:update", "child:update", "parent:late",
                        "child:late"}));
}

TEST(WorldLifecycle, DisabledAndInactiveGetNoHooks) {
    Log log;
    World w;
    Recorder& a = recorded(w, "a", log);
    Recorder& b = recorded(w, "b", log);
    a.setEnabled(false);
    b.object().setActive(false);
    // Both objects were awake before they were switched off, so the awake entries are cleared to
    // leave an empty log as the proof that no further hook ran.
    log.clear();
    w.frame(0.02f);
    EXPECT_TRUE(log.empty());
    a.setEnabled(true);
    b.object().setActive(true);
    w.frame(0.02f);
    EXPECT_EQ(count(log, "a:start"), 1);
    EXPECT_EQ(count(log, "b:update"), 1);
}

// Components that wait for their start (disabled, on a hidden object, under a hidden parent) stay
// waiting over frames in which nothing changes, and each starts in the first frame after it is ready,
// also when it is made ready from another component's start.
namespace {

// Activates another object from within its own start, so that object becomes ready while starts
// are being run. With wake left null it does nothing.
struct ReadyOnStart : Component {
    KS_COMPONENT(ReadyOnStart)
    Object* wake = nullptr;
    void start() override {
        if (wake)
            wake->setActive(true);
    }
};
void ReadyOnStart::describe(Describe<ReadyOnStart>& d) {
    d.name("ReadyOnStart");
}

} // namespace

TEST(WorldLifecycle, AWaitingComponentStartsInTheFrameAfterItIsReady) {
    Log log;
    World w;
    Recorder& disabled = recorded(w, "disabled", log);
    Recorder& hidden = recorded(w, "hidden", log);
    Recorder& parent = recorded(w, "parent", log);
    recorded(w, "child", log, &parent.transform());
    Object& woken = recorded(w, "woken", log).object();
    disabled.setEnabled(false);
    hidden.object().setActive(false);
    parent.object().setActive(false);
    woken.setActive(false);
    for (int i = 0; i < 3; ++i)
        w.frame(0.02f);
    for (const char* name : {"disabled", "hidden", "parent", "child", "woken"})
        EXPECT_EQ(count(log, std::string(name) + ":start"), 0) << name;

    struct Case {
        const char* name;
        std::function<void()> ready;
    };
    // Stays without a component until the last case. Adding ReadyOnStart any earlier would wake
    // the hidden object too soon and spoil its check for no start.
    Object& starter = w.create("starter");
    std::vector<Case> cases = {
        {"disabled", [&] { disabled.setEnabled(true); }},
        {"hidden", [&] { hidden.object().setActive(true); }},
        {"child", [&] { parent.object().setActive(true); }},
        {"woken", [&] { starter.addComponent<ReadyOnStart>().wake = &woken; }},
    };
    for (const Case& c : cases) {
        c.ready();
        // The second frame gives an object woken during another's start time to run its update,
        // and the exact count of 1 then shows that start is not repeated.
        w.frame(0.02f);
        w.frame(0.02f);
        EXPECT_EQ(count(log, std::string(c.name) + ":start"), 1) << c.name;
        EXPECT_GE(count(log, std::string(c.name) + ":update"), 1) << c.name;
    }
}

TEST(WorldLifecycle, InactiveObjectWakesWhenFirstActivated) {
    Log log;
    World w;
    Object* o = nullptr;
    w.build([&] {
        o = &w.create("late");
        o->setActive(false);
        o->addComponent<Recorder>().log = &log;
    });
    EXPECT_TRUE(log.empty());
    // The object was inactive when the build ended, so its awake was still owed. Activation pays
    // it at once, without a frame, and start is not among the entries yet.
    o->setActive(true);
    EXPECT_EQ(log, (Log{"late:awake"}));
}

TEST(WorldLifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstStep) {
    Log log;
    World w;
    Object& o = w.create("o");
    Recorder& r = o.addComponent<Recorder>();
    r.log = &log;
    r.note("added"); // awake ran inside addComponent, before the log was set
    EXPECT_EQ(o.getComponent<Recorder>(), &r);
    w.frame(0.02f);
    EXPECT_EQ(log, (Log{"o:added", "o:start", "o:fixed", "o:update", "o:late"}));
}

TEST(WorldLifecycle, AHookThatThrowsIsLoggedAndTheOthersRun) {
    Log log;
    World w;
    // The throwing component is created first, so its update fails before the recorder's turn
    // comes. The later entries prove that the pass went on.
    w.create("bad").addComponent<Thrower>();
    recorded(w, "good", log);
    log.clear();
    w.frame(0.001f);
    EXPECT_EQ(count(log, "good:update"), 1);
    EXPECT_EQ(count(log, "good:late"), 1);
}

TEST(WorldDestroy, TakesEffectAtTheEndOfTheFrame) {
    Log log;
    World w;
    recorded(w, "victim", log);
    Destroyer& d = w.create("d").addComponent<Destroyer>();
    w.frame(0.001f);
    EXPECT_TRUE(d.foundAfter) << "a destroyed object stays findable until the end of the frame";
    EXPECT_EQ(w.find("victim"), nullptr);
    EXPECT_EQ(count(log, "victim:destroy"), 1);
}

TEST(WorldDestroy, WithADelayAndWithChildren) {
    Log log;
    World w;
    Recorder& parent = recorded(w, "parent", log);
    recorded(w, "child", log, &parent.transform());
    w.destroy(parent.object(), 0.5f);
    // Steps of 0.1 s reach 0.4 and then 0.6, on either side of the 0.5 s delay, so float rounding
    // at the exact moment cannot decide the result. The child is never destroyed by name; it goes
    // with its parent and gets its hook once.
    w.advance(0.4f, 0.1f);
    EXPECT_NE(w.find("child"), nullptr);
    w.advance(0.2f, 0.1f);
    EXPECT_EQ(w.find("parent"), nullptr);
    EXPECT_EQ(w.find("child"), nullptr);
    EXPECT_EQ(count(log, "child:destroy"), 1);
}

TEST(WorldDestroy, HandlesDetectDestruction) {
    World w;
    Object& o = w.create("o");
    Handle<Object> h(o);
    // A handle that was never bound and one whose object is gone fail alike: get and the arrow
    // throw MissingObject. peek is the way to ask without an exception, as it returns null for a
    // dead object.
    Handle<Recorder> empty;
    EXPECT_TRUE(h.alive());
    EXPECT_THROW(empty.get(), MissingObject);
    w.destroy(o);
    EXPECT_TRUE(h.alive()) << "still there until the end of the frame";
    w.frame(0.001f);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(h.peek(), nullptr);
    EXPECT_THROW(h->name(), MissingObject);
}

TEST(WorldDestroy, ALoneComponent) {
    Log log;
    World w;
    Recorder& r = recorded(w, "o", log);
    Handle<Recorder> h(r);
    // Destroying a component leaves its object in the world; getComponent then returns null.
    w.destroy(r);
    w.frame(0.001f);
    EXPECT_FALSE(h.alive());
    EXPECT_NE(w.find("o"), nullptr);
    EXPECT_EQ(w.find("o")->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(count(log, "o:destroy"), 1);
}

TEST(WorldFind, ActiveOnlyLiveBeforeDoomedThenCreationOrder) {
    World w;
    Object& first = w.create("x");
    Object& second = w.create("x");
    Object& third = w.create("x");
    EXPECT_EQ(w.find("x"), &first);
    first.setActive(false);
    EXPECT_EQ(w.find("x"), &second);
    // The inactive first object stays out of all the searches from here on. Among the live ones
    // creation order decides, and once both remaining objects are doomed it decides again, so
    // second is returned although third was doomed last.
    w.destroy(second);
    EXPECT_EQ(w.find("x"), &third) << "live before doomed";
    w.destroy(third);
    EXPECT_EQ(w.find("x"), &second) << "a doomed one when nothing else is left";
    EXPECT_THROW(w.require("nothing"), MissingObject);
}

TEST(WorldFind, RenameMovesTheIndex) {
    World w;
    Object& o = w.create("Player");
    o.setName("Player69");
    EXPECT_EQ(w.find("Player"), nullptr);
    EXPECT_EQ(w.find("Player69"), &o);
    // Takes the freed name while o is called something else. When o gets the name back it wins,
    // because it was created earlier.
    Object& newer = w.create("Player");
    o.setName("Player");
    EXPECT_EQ(w.find("Player"), &o) << "creation order, not rename order";
    EXPECT_NE(&newer, &o);
}

TEST(WorldFind, TagsAndComponentsOfAType) {
    World w;
    Object& a = w.create("a");
    Object& b = w.create("b");
    Object& c = w.create("c");
    a.setTag("este");
    b.setTag("este");
    c.setTag("maali");
    EXPECT_EQ(w.findWithTag("este"), &a);
    a.setActive(false);
    EXPECT_EQ(w.findAllWithTag("este"), (std::vector<Object*>{&b}));
    Recorder& rb = b.addComponent<Recorder>();
    Recorder& rc = c.addComponent<Recorder>();
    // Object a was created first but gets its component last, so the order expected below, b, c,
    // a, is that of the components and not of their objects.
    a.addComponent<Recorder>();
    EXPECT_EQ(w.findAllOfType<Recorder>(), (std::vector<Recorder*>{&rb, &rc}));
    EXPECT_EQ(w.findOfType<Recorder>(), &rb);

    // Asked again after each change, the answer follows it.
    Recorder& ra = *a.getComponent<Recorder>();
    a.setActive(true);
    EXPECT_EQ(w.findAllOfType<Recorder>(), (std::vector<Recorder*>{&rb, &rc, &ra}));
    w.destroy(rb);
    EXPECT_EQ(w.findOfType<Recorder>(), &rc) << "a component marked for removal is gone at once";
    w.frame(0.02f);
    Recorder& rd = w.create("d").addComponent<Recorder>();
    // Dooming an object is not the same as dooming its component: c's recorder is still listed
    // until the frame ends, whereas b's vanished from the answer as soon as it was destroyed
    // itself.
    w.destroy(c);
    EXPECT_EQ(w.findAllOfType<Recorder>(), (std::vector<Recorder*>{&rc, &ra, &rd}));
    w.frame(0.02f);
    EXPECT_EQ(w.findAllOfType<Recorder>(), (std::vector<Recorder*>{&ra, &rd}))
        << "a destroyed object's go with it";
}

TEST(WorldScenes, LoadAtTheEndOfTheFrameResettingTimeScale) {
    Log log;
    World w;
    w.registerScene(0, "garage",
                    [&](World& world) { world.create("garageobject").addComponent<Recorder>().log = &log; });
    w.registerScene(1, "ride",
                    [&](World& world) { world.create("rideobject").addComponent<Recorder>().log = &log; });
    w.loadSceneNow(0);
    EXPECT_EQ(log, (Log{"garageobject:awake"}));
    w.frame(0.02f);
    // Time stands still here, yet the frame must still carry out the scene load and set the scale
    // back to 1. A scene left while paused would otherwise start frozen.
    w.setTimeScale(0.0f);
    w.loadScene(w.sceneIndexOf("ride"));
    EXPECT_EQ(w.sceneIndex(), 0) << "not before the end of the frame";
    EXPECT_NE(w.find("garageobject"), nullptr);
    w.frame(0.02f);
    EXPECT_EQ(w.sceneIndex(), 1);
    EXPECT_EQ(w.find("garageobject"), nullptr);
    EXPECT_NE(w.find("rideobject"), nullptr);
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_EQ(w.timeSinceSceneLoad(), 0.0f);
    EXPECT_EQ(count(log, "garageobject:destroy"), 1);
    w.loadScene(7); // unknown: a warning, nothing else
    w.frame(0.02f);
    EXPECT_EQ(w.sceneIndex(), 1);
}

TEST(WorldTemplates, InstantiateWakesInsideAndPlacesTheInstance) {
    Log log;
    World w;
    // The template sets the log pointer after addComponent. The awake entry can only show up
    // because waking waits until the template has built everything.
    w.registerTemplate("coin", [&](World& world) -> Object& {
        Object& root = world.create("coin");
        root.transform().setLocalPosition({1, 0, 0});
        Object& child = world.create("coinchild", &root.transform());
        child.transform().setLocalPosition({0, 1, 0});
        child.addComponent<Recorder>().log = &log;
        return root;
    });
    Object& parent = w.create("Canvas");
    parent.transform().setPosition({100, 0, 0});

    Object& a = w.instantiate("coin");
    EXPECT_EQ(log, (Log{"coinchild:awake"}));
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);

    Object& b = w.instantiate("coin", {5, 5, 0}, quatFromEuler({0, 90, 0}));
    EXPECT_FLOAT_EQ(b.transform().position().y, 5.0f);
    EXPECT_NEAR(b.transform().forward().x, 1.0f, 1e-5f);

    Object& c = w.instantiate("coin", parent.transform());
    EXPECT_EQ(c.transform().parent(), &parent.transform());
    EXPECT_FLOAT_EQ(c.transform().position().x, 101.0f) << "keeps the template's local values";

    // Position and rotation are world values even with a parent: x is 0 in the world, so the local
    // x under the parent at 100 is -100. The quaternion takes w first, so this one is the
    // identity.
    Object& d = w.instantiate("coin", {0, 0, 0}, Quat(1, 0, 0, 0), &parent.transform());
    EXPECT_FLOAT_EQ(d.transform().position().x, 0.0f) << "world placement under a parent";
    EXPECT_THROW(w.instantiate("nothing"), MissingObject);
}

TEST(WorldTime, ScaledDeltaFixedStepsAndTimeScale) {
    World w;
    StepCounter& s = w.create("s").addComponent<StepCounter>();
    // With steps of 0.02 s, a frame of 0.05 s makes 2 steps and carries 0.01 s over. The stall
    // counts as 0.1 s, so 0.11 s makes 5 more, 7 in all, and again leaves 0.01 s.
    w.frame(0.05f);
    EXPECT_EQ(s.steps, 2);
    EXPECT_FLOAT_EQ(s.stepDelta, 0.02f);
    EXPECT_FLOAT_EQ(w.deltaTime(), 0.05f);
    w.frame(1.0f); // a long stall counts as 0.1 s
    EXPECT_FLOAT_EQ(w.deltaTime(), 0.1f);
    EXPECT_EQ(s.steps, 7);
    w.setTimeScale(0.0f);
    float before = w.time();
    w.frame(0.05f);
    EXPECT_EQ(s.steps, 7);
    EXPECT_EQ(w.time(), before);
    EXPECT_EQ(w.unscaledDeltaTime(), 0.05f);
    w.setTimeScale(0.5f);
    // Half speed turns 0.08 s into 0.04 s; with the 0.01 s carried over that makes 0.05 s and 2
    // more steps, 9 in all. The frame at time scale 0 added no step but is included in the frame
    // count of 4.
    w.frame(0.08f);
    EXPECT_EQ(s.steps, 9);
    EXPECT_EQ(w.frameCount(), 4);
}

TEST(WorldTime, SixtyFramesMakeFiftyFixedSteps) {
    Log log;
    World w;
    recorded(w, "o", log);
    w.advance(1.0f);
    // Summed float deltas may end just short of the last step's mark, so 49 is accepted as well as
    // 50.
    int steps = count(log, "o:fixed");
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 50);
}

TEST(WorldByName, InvokeRepeatingCancelAndIsInvoking) {
    Log log;
    World w;
    Recorder& r = recorded(w, "o", log);
    r.invoke("bump", 0.25f);
    EXPECT_TRUE(r.isInvoking("bump"));
    w.advance(0.2f, 0.05f);
    EXPECT_EQ(r.counter, 0);
    w.advance(0.1f, 0.05f);
    EXPECT_EQ(r.counter, 1);
    EXPECT_FALSE(r.isInvoking());

    // The first number is the delay before the first call, the second the gap between calls. Three
    // calls on top of the earlier one make 4.
    r.invokeRepeating("bump", 0.1f, 0.2f);
    w.advance(0.55f, 0.05f); // at 0.1, 0.3, 0.5
    EXPECT_EQ(r.counter, 4);
    r.cancelInvoke("bump");
    w.advance(0.5f, 0.05f);
    EXPECT_EQ(r.counter, 4);

    r.invoke("nosuchmethod", 0.0f); // logged, never a crash
    EXPECT_FALSE(r.isInvoking());
    // Due after 0.1 s of scaled time, which never passes while the scale is 0, however long the
    // world is advanced.
    r.invoke("bump", 0.1f);
    w.setTimeScale(0.0f);
    w.advance(1.0f, 0.05f);
    EXPECT_EQ(r.counter, 4) << "scaled timers stand still at time scale 0";
}

TEST(WorldByName, RoutinesWaitScaledSecondsAndEndWithTheirOwner) {
    Log log;
    World w;
    Recorder& r = recorded(w, "o", log);
    int stage = 0;
    // The coroutine keeps a reference to the caller's int across its waits, so that variable must
    // live until the routine has ended.
    auto routine = [](int& stage) -> Routine {
        stage = 1;
        co_await wait(1.0f);
        stage = 2;
        co_await wait(0.0f);
        stage = 3;
    };
    r.startRoutine(routine(stage));
    EXPECT_EQ(stage, 1) << "runs to its first wait at once";
    w.advance(0.9f, 0.1f);
    EXPECT_EQ(stage, 1);
    w.frame(0.1f);
    EXPECT_EQ(stage, 2);
    // A wait of 0 seconds still gives up control until the next frame: stage was 2 at the end of
    // the last frame and becomes 3 only in this one.
    w.frame(0.1f);
    EXPECT_EQ(stage, 3);

    int other = 0;
    r.startRoutine(routine(other));
    w.destroy(r.object());
    w.advance(2.0f, 0.1f);
    EXPECT_EQ(other, 1) << "a routine ends with its component";
}

TEST(WorldByName, SendMessageCallsAndFieldsReadAndWrite) {
    Log log;
    World w;
    Recorder& r = recorded(w, "o", log);
    EXPECT_TRUE(r.object().sendMessage("add", 5));
    EXPECT_EQ(r.counter, 5);
    // The conversion cuts off the fraction: 2.7 becomes 2, and 5 + 2 is 7.
    EXPECT_TRUE(r.call("add", 2.7f)) << "a float argument converts to the int the method takes";
    EXPECT_EQ(r.counter, 7);
    EXPECT_FALSE(r.object().sendMessage("missing"));
    EXPECT_FALSE(r.call("missing"));
    EXPECT_THROW(r.call("fail"), std::runtime_error)
        << "a direct call is not a hook: its failure reaches the caller";

    // An int is accepted for a float field, but not for a string one below. A refused type and an
    // unknown name both return false instead of throwing.
    EXPECT_TRUE(r.setField("speed", 2));
    EXPECT_FLOAT_EQ(r.speed, 2.0f);
    EXPECT_TRUE(r.setField("label", std::string("hi")));
    EXPECT_EQ(std::get<std::string>(*r.getField("label")), "hi");
    EXPECT_FALSE(r.setField("label", 3)) << "an int does not become a string";
    EXPECT_FALSE(r.setField("nosuch", 1));
    EXPECT_EQ(std::get<int>(*r.getField("counter")), 7);
    EXPECT_EQ(r.classInfo().name, "Recorder");
}

TEST(WorldByName, AMessageThatThrowsIsIsolated) {
    Log log;
    World w;
    Recorder& r = recorded(w, "o", log);
    r.object().addComponent<Recorder>();
    // A receiver that throws still counts as found, so the result is true. Unlike a direct call,
    // sendMessage keeps the exception from the sender.
    EXPECT_TRUE(r.object().sendMessage("fail"));
    EXPECT_TRUE(r.object().sendMessage("bump"));
    EXPECT_EQ(r.counter, 1);
}

TEST(Guarded, EndsTheBlockAtTheFirstFailure) {
    World w;
    int reached = 0;
    bool whole = guarded([&] {
        reached = 1;
        // Throws MissingObject, so the next assignment is skipped and guarded returns false in
        // place of passing the exception on.
        w.require("missing");
        reached = 2;
    });
    EXPECT_FALSE(whole);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(guarded([&] { reached = 3; }));
}

TEST(Random, RangesAndSeeds) {
    Random a(7), b(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3)) << "the same seed gives the same sequence";
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3) << "integer ranges exclude the upper bound";
        float f = a.range(0.1f, 0.9f);
        // The result is dropped on purpose: b has to draw as often as a, or the two sequences
        // would drift apart and the comparison above would fail.
        b.range(0.1f, 0.9f);
        EXPECT_GE(f, 0.1f);
        EXPECT_LE(f, 0.9f);
        sawMin |= v == 0;
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range returns its lower bound, and a range from -3 to -2 can only give -3.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(-3, -2), -3);
    EXPECT_FLOAT_EQ(a.range(2.0f, 2.0f), 2.0f);
}

TEST(WorldByName, AMessageWithoutReceiverWarnsOncePerSceneNotEveryStep) {
    test::LogCapture log;
    World w;
    w.registerScene(0, "a", [](World& world) { world.create("Player"); });
    w.loadSceneNow(0);
    // Three sends of one message give a single warning, while a different message to the same
    // object gets its own. Loading the scene again, even the same one, clears what was remembered,
    // so the total rises to 2.
    for (int i = 0; i < 3; ++i)
        w.require("Player").sendMessage("kaatuunytt");
    w.require("Player").sendMessage("other");
    EXPECT_EQ(log.count("message 'kaatuunytt' sent to 'Player' has no receiver"), 1);
    EXPECT_EQ(log.count("message 'other' sent to 'Player' has no receiver"), 1);
    w.loadSceneNow(0);
    w.require("Player").sendMessage("kaatuunytt");
    EXPECT_EQ(log.count("message 'kaatuunytt' sent to 'Player' has no receiver"), 2)
        << "a new scene warns again";
}
