/*
 * Exercises state playback by an Animator on the shared rig: start point, speed, switching off,
 * unknown names and missing children. The helper adds two states, tests step frames of 0.1 s, and
 * the pose is read back as x, where "Drive" moves 2 units per second over a 2 s loop. Start points
 * are fractions of the clip, so 0.5 means x = 2.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/engine/anim/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::AnimScene;
using ks::test::LogCapture;
using ks::test::rigClip;

namespace {

Animator& animator(AnimScene& s, float speed = 1.0f) {
    return s.add<Animator>([&](Animator& a) {
        a.addState("Drive", rigClip("Drive"));
        // A single key makes this state a constant pose at x = -1, easy to tell from "Drive",
        // whose x stays between 0 and 4.
        a.addState("Back", ClipBuilder("Back").position("", 0.0f, {-1, 0, 0}).build());
        a.speed = speed;
    });
}

} // namespace

TEST(Animator, PlaysItsFirstStateFromTheStartEveryFrame) {
    AnimScene s;
    Animator& a = animator(s);
    s.frames(5);
    EXPECT_EQ(a.currentState(), "Drive");
    EXPECT_NEAR(s.x(), 1.0f, 1e-4f);
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-5f);
}

TEST(Animator, PlaysFromANormalisedTimeAtItsSpeed) {
    struct Case {
        float speed;
        float from;
        int frames;
        float x;
    };
    // Speed 2 from 0.25 starts at x = 1, and 0.5 s of frames covers 1 s of clip, adding 2 to reach
    // 3. A start of 1.25 wraps to 0.25, giving x = 1.
    const Case cases[] = {
        {1.0f, 0.5f, 0, 2.0f}, // posed at once
        {1.0f, 0.5f, 5, 3.0f},  {2.0f, 0.25f, 5, 3.0f},
        {0.0f, 0.75f, 5, 3.0f}, {1.0f, 1.25f, 0, 1.0f}, // into the second loop
    };
    for (const Case& c : cases) {
        AnimScene s;
        Animator& a = animator(s, c.speed);
        s.world.frame(0.0f);
        a.play("Drive", c.from);
        s.frames(c.frames);
        EXPECT_NEAR(s.x(), c.x, 1e-4f) << "speed " << c.speed << " from " << c.from;
    }
}

TEST(Animator, SwitchedOffFreezesAndGoesOnWhereItStopped) {
    AnimScene s;
    Animator& a = animator(s);
    s.frames(5);
    a.setEnabled(false);
    s.frames(5);
    EXPECT_NEAR(s.x(), 1.0f, 1e-4f);
    a.setEnabled(true);
    s.frames(5);
    EXPECT_NEAR(s.x(), 2.0f, 1e-4f);
}

TEST(Animator, UnknownStateIsLoggedAndChangesNothing) {
    LogCapture logs;
    AnimScene s;
    Animator& a = animator(s);
    s.frames(5);
    a.play("Fly", 0.5f);
    // This does restart "Drive": x was 1.0 after five frames and must drop to 0 without another
    // frame.
    a.play("Drive", NAN);
    EXPECT_EQ(a.currentState(), "Drive");
    EXPECT_NEAR(s.x(), 0.0f, 1e-4f) << "a start point that is not a number counts as 0";
    EXPECT_EQ(logs.count("Animator on 'rig' has no state 'Fly'"), 1);
    EXPECT_TRUE(a.call("play", std::string("Back")));
    EXPECT_EQ(a.currentState(), "Back");
    EXPECT_NEAR(s.x(), -1.0f, 1e-4f);
}

TEST(Animator, MissingChildPathIsSkippedAndTheRestAnimates) {
    LogCapture logs;
    AnimScene s;
    // The child goes before the Animator is added; its path is then reported once over ten frames,
    // while x and "arm" reach their 1 s values.
    s.world.destroy(*s.hand);
    s.world.frame(0.0f);
    animator(s);
    s.frames(10);
    EXPECT_NEAR(s.x(), 2.0f, 1e-4f);
    EXPECT_NEAR(s.armDegrees(), 45.0f, 1e-2f);
    EXPECT_EQ(logs.count("animates 'arm/hand', which 'rig' does not have"), 1);
}

TEST(Animator, SharedClipPlaysIndependentlyOnEachInstance) {
    auto clip = ClipBuilder("Slide").position("", 0.0f, {0, 0, 0}).position("", 2.0f, {4, 0, 0}).build();
    World w;
    Object* a = nullptr;
    Object* b = nullptr;
    w.build([&] {
        a = &w.create("a");
        b = &w.create("b");
        a->addComponent<Animator>().addState("Drive", clip);
        b->addComponent<Animator>().addState("Drive", clip);
    });
    w.frame(0.1f);
    // Moving b must not move a: a has played 0.2 s and stands at 0.4, while b jumps to 2.0 and
    // gains 0.2 in the last frame.
    b->requireComponent<Animator>().play("Drive", 0.5f);
    w.frame(0.1f);
    EXPECT_NEAR(a->transform().position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(b->transform().position().x, 2.2f, 1e-4f);
}
