/*
 * Steps a flare through fixed steps and compares the renderer's on/off state after each with a
 * short list of expected switches. FlareScene chooses whether the renderer starts lit and records
 * the states; expectSwitches expands the list into one expected state per step.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/bike/effects/flarekoodi.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

struct FlareScene {
    explicit FlareScene(bool litAtStart) {
        world.build([&] {
            Object& o = world.create("flare");
            renderer = &o.addComponent<MeshRenderer>();
            renderer->setEnabled(litAtStart);
            flare = &o.addComponent<flarekoodi>();
        });
    }
    /// Whether the renderer is on after each of the next `n` steps.
    std::vector<bool> lit(int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) {
            steps(world, 1);
            out.push_back(renderer->enabled());
        }
        return out;
    }
    World world;
    MeshRenderer* renderer = nullptr;
    flarekoodi* flare = nullptr;
};

// Steps (1-based) at which the renderer switches, and whether it is lit after that step.
void expectSwitches(const std::vector<bool>& lit, bool before, const std::vector<std::pair<int, bool>>& at) {
    // Index of the next switch to come. Between switches the state carries over, so a switch at a
    // wrong step fails there too.
    size_t next = 0;
    bool state = before;
    for (size_t step = 1; step <= lit.size(); ++step) {
        if (next < at.size() && at[next].first == static_cast<int>(step))
            state = at[next++].second;
        ASSERT_EQ(lit[step - 1], state) << "after step " << step;
    }
}

TEST(flarekoodi, BlinksTwentyOneStepsLitAndTwentyOneDark) {
    FlareScene s(false);
    expectSwitches(s.lit(130), false,
                   {{21, true}, {42, false}, {63, true}, {84, false}, {105, true}, {126, false}});
}

TEST(flarekoodi, SceneLitFlareStaysLitUntilItsSecondSwitch) {
    FlareScene s(true);
    // The first switch, at step 21, turns the flare on whatever its state was. Here it is lit
    // already, so nothing visible changes until step 42.
    expectSwitches(s.lit(70), true, {{21, true}, {42, false}, {63, true}});
    EXPECT_EQ(s.flare->paalla, 1.0f);
    // Steps since the last switch: 70 - 3 x 21 = 7.
    EXPECT_EQ(s.flare->mytime, 7.0f);
}

} // namespace
