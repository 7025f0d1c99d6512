/*
 * Tests animation clips from building to sampling. ClipBuilder gathers keys into tracks, wrapTime
 * maps any moment into the clip's length, and apply writes one track's value at that time to a
 * transform. The wrapping must come first, because the sampled time is the wrapped one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_builder.h"
#include "tests/engine/anim/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::AnimScene;
using ks::test::LogCapture;
using ks::test::rigClip;

TEST(AnimationClip, SamplesEveryTrackAtTimes) {
    struct Case {
        WrapMode wrap;
        float time;
        float x;
        float armDegrees;
        float handScale;
    };
    // The sweep lasts two seconds, with x growing by 2 and the arm turning 45 degrees each second.
    // Looping, 2.5 wraps to 0.5 and -0.5 to 1.5; the other modes hold the end pose.
    const Case cases[] = {
        {WrapMode::Loop, 0.0f, 0.0f, 0.0f, 1.0f},          {WrapMode::Loop, 0.5f, 1.0f, 22.5f, 1.5f},
        {WrapMode::Loop, 1.0f, 2.0f, 45.0f, 2.0f},         {WrapMode::Loop, 1.5f, 3.0f, 67.5f, 2.5f},
        {WrapMode::Loop, 2.5f, 1.0f, 22.5f, 1.5f},         {WrapMode::Loop, -0.5f, 3.0f, 67.5f, 2.5f},
        {WrapMode::Once, 2.5f, 4.0f, 90.0f, 3.0f},         {WrapMode::ClampForever, 9.0f, 4.0f, 90.0f, 3.0f},
        {WrapMode::ClampForever, -1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        AnimScene s;
        auto clip = rigClip("Sweep", c.wrap);
        float t = clip->wrapTime(c.time);
        // Tracks are paired with targets by index, so this order must match the clip's tracks.
        Transform* targets[] = {&s.rig->transform(), &s.arm->transform(), &s.hand->transform()};
        for (size_t i = 0; i < clip->tracks().size(); ++i)
            clip->apply(clip->tracks()[i], t, *targets[i]);
        EXPECT_NEAR(s.x(), c.x, 1e-4f) << "t=" << c.time;
        EXPECT_NEAR(s.armDegrees(), c.armDegrees, 1e-2f) << "t=" << c.time << ": rotations slerp";
        EXPECT_NEAR(s.handScale(), c.handScale, 1e-4f) << "t=" << c.time;
    }
}

TEST(ClipBuilder, SortsKeysTakesTheLengthAndDropsBadKeys) {
    LogCapture logs;
    auto clip = ClipBuilder("Bad")
                    .position("", 2.0f, {2, 0, 0})
                    .position("", 0.0f, {0, 0, 0})
                    .position("", NAN, {9, 9, 9})
                    .position("", 1.0f, {NAN, 0, 0})
                    .position("", -1.0f, {5, 0, 0})
                    .build();
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    ASSERT_EQ(clip->tracks().size(), 1u);
    // Three of the five keys are dropped, for a NaN time, a NaN value and a negative time; 0 and 2
    // remain, sorted.
    EXPECT_EQ(clip->tracks()[0].position.size(), 2u);
    EXPECT_FLOAT_EQ(clip->tracks()[0].position[0].time, 0.0f);
    EXPECT_EQ(logs.count("clip 'Bad': a key of ''"), 3);

    // A set length outlasts the last key, which lies at 1.
    auto fixed = ClipBuilder("Long").length(5.0f).position("", 1.0f, {1, 0, 0}).build();
    EXPECT_FLOAT_EQ(fixed->length(), 5.0f);
    auto pose = ClipBuilder("Pose").position("", 0.0f, {1, 0, 0}).build();
    EXPECT_FLOAT_EQ(pose->wrapTime(3.0f), 0.0f) << "a single pose has no length to wrap by";
}
