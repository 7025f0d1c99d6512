#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/menus/sykkii3.h"

using namespace ks;

namespace {

// A UI element with the pulse, its z scale apart from x and y so the test sees z is left alone.
struct PulseScene {
    PulseScene() {
        world.build([&] {
            Object& o = world.create("hintok");
            o.transform().setLocalScale(Vec3(1, 1, 0.5f));
            pulse = &o.addComponent<sykkii3>();
        });
        frame();
    }
    /// One rendered frame (several per fixed step would pulse just the same).
    void frame() { world.frame(1.0f / 240.0f); }
    /// Frames of growth above the starting scale, in hundredths.
    int growth() const {
        return static_cast<int>(std::lround((pulse->transform().localScale().x - 1.0f) * 100.0f));
    }

    World world;
    sykkii3* pulse = nullptr;
};

TEST(sykkii3, GrowsFiftyFramesHoldsOneAndShrinksBackInAPeriodOf101Frames) {
    PulseScene s;
    s.pulse->sykkiiny();
    std::vector<int> seen;
    for (int i = 0; i < 203; ++i) {
        s.frame();
        seen.push_back(s.growth());
    }
    std::vector<int> expected;
    for (int period = 0; period < 2; ++period) {
        for (int f = 1; f <= 50; ++f)
            expected.push_back(f);
        expected.push_back(50);
        for (int f = 49; f >= 0; --f)
            expected.push_back(f);
    }
    expected.push_back(1);
    EXPECT_EQ(seen, expected);
    Vec3 scale = s.pulse->transform().localScale();
    EXPECT_FLOAT_EQ(scale.y, scale.x);
    EXPECT_FLOAT_EQ(scale.z, 0.5f);
}

TEST(sykkii3, StoppingWhileShrinkingResetsAtOnceAndTheNextStartGrowsFromThere) {
    PulseScene s;
    s.pulse->sykkiiny();
    for (int i = 0; i < 70; ++i)
        s.frame();
    ASSERT_EQ(s.pulse->suunta, 2);
    s.pulse->eisyki();
    EXPECT_EQ(s.pulse->transform().localScale(), Vec3(1, 1, 0.5f));
    EXPECT_EQ(s.pulse->sykkiii, 0);
    EXPECT_EQ(s.pulse->mytime, 0.0f);
    EXPECT_EQ(s.pulse->suunta, 1);
    for (int i = 0; i < 10; ++i)
        s.frame();
    EXPECT_EQ(s.growth(), 0) << "stopped: no pulse";
    s.pulse->sykkiiny();
    for (int i = 0; i < 10; ++i)
        s.frame();
    EXPECT_EQ(s.growth(), 10);
}

} // namespace
