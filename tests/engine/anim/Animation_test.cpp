/*
 * Exercises playback of clips by state name on the shared rig, reading results back mainly as the
 * rig's x, which moves 2 units per second of clip time. A scene is built per test, the component
 * is added with two states, and frames of 0.1 s are stepped before checking. Expected values
 * follow from frames x 0.1 s x state speed x 2.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "tests/engine/anim/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::AnimScene;
using ks::test::LogCapture;
using ks::test::rigClip;

namespace {

Animation& animation(AnimScene& s, bool automatic = true) {
    return s.add<Animation>([&](Animation& a) {
        a.playAutomatically = automatic;
        a.addClip(rigClip("Anim_WindTurbine_Play"));
        // Registered under a name other than the clip's own, so lookups must use "Spin once".
        a.addClip(rigClip("Once", WrapMode::Once), "Spin once");
    });
}

} // namespace

TEST(Animation, NamedStatePlaysAtItsOwnSpeed) {
    AnimScene s;
    Animation& a = animation(s);
    s.world.frame(0.0f);
    ASSERT_TRUE(a.isPlaying("Anim_WindTurbine_Play"));
    // Ten frames at 0.2 cover 0.2 s of clip, so x = 0.4; five more at 2.0 add 1 s and bring it to
    // 2.4.
    a.state("Anim_WindTurbine_Play")->speed = 0.2f;
    s.frames(10);
    EXPECT_NEAR(s.x(), 0.4f, 1e-4f);
    a.setSpeed("Anim_WindTurbine_Play", 2.0f);
    s.frames(5);
    EXPECT_NEAR(s.x(), 2.4f, 1e-4f);
}

TEST(Animation, PlayingOneStateStopsTheOthers) {
    AnimScene s;
    Animation& a = animation(s, false);
    s.frames(3);
    EXPECT_FALSE(a.isPlaying());
    ASSERT_TRUE(a.play("Spin once"));
    s.frames(5);
    EXPECT_TRUE(a.isPlaying("Spin once"));
    EXPECT_FALSE(a.isPlaying("Anim_WindTurbine_Play"));
    // A restart here would leave x at 1.0 after the next five frames instead of 2.0.
    a.play("Spin once");
    s.frames(5);
    EXPECT_NEAR(s.x(), 2.0f, 1e-4f) << "playing the state already playing keeps its time";
    a.play("Anim_WindTurbine_Play");
    EXPECT_FALSE(a.isPlaying("Spin once"));
    EXPECT_NEAR(a.state("Spin once")->time, 0.0f, 1e-6f);
}

TEST(Animation, OnceStopsAtTheEndHoldingTheLastPose) {
    AnimScene s;
    Animation& a = animation(s, false);
    a.play("Spin once");
    // 2.5 s of frames overrun the 2 s clip, so the pose must be its last key.
    s.frames(25);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(s.x(), 4.0f, 1e-4f);
    EXPECT_NEAR(s.armDegrees(), 90.0f, 1e-2f);
    a.stop();
    s.frames(2);
    EXPECT_NEAR(s.x(), 4.0f, 1e-4f) << "a stopped animation leaves the pose alone";
}

TEST(Animation, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture logs;
    AnimScene s;
    Animation& a = animation(s);
    s.frames(5);
    EXPECT_FALSE(a.play("Nope"));
    EXPECT_EQ(a.state("Nope"), nullptr);
    a.setSpeed("Nope", 3.0f);
    EXPECT_TRUE(a.isPlaying("Anim_WindTurbine_Play"));
    // One message each from play, state and setSpeed.
    EXPECT_EQ(logs.count("Animation on 'rig' has no state 'Nope'"), 3);
}
