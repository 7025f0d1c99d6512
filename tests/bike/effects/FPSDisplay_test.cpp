/*
 * Feeds a world frames of chosen length and checks the smoothed frame time, the text made from it
 * and the quads that text becomes on screen. OverlayScene owns the world and steps it, so the
 * results don't depend on real time. The drawing test also adds OverlayLog and a UiSystem; the
 * others look at the component's value or label alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/null_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/bike/effects/FPSDisplay.h"
#include "tests/bike/effects/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Keeps the overlay quads of the last frame.
struct OverlayLog : NullRenderer {
    using NullRenderer::NullRenderer;
    std::vector<Quad2D> drawn;
    void afterGui(World&) override {
        // The copy comes before the clear, so the quads can still be read once the world has
        // finished the frame.
        drawn = overlay_.quads();
        overlay_.clear();
    }
};

struct OverlayScene {
    OverlayScene() {
        world.build([&] { display = &world.create("fps").addComponent<FPSDisplay>(); });
    }
    void frames(int n, float delta) {
        for (int i = 0; i < n; ++i)
            world.frame(delta);
    }
    World world;
    FPSDisplay* display = nullptr;
};

TEST(FPSDisplay, SmoothsTowardsTheFrameTimeByATenthEachFrame) {
    struct Case {
        std::vector<float> frames;
        float expected;
    };
    // Smoothing starts at 0 and adds a tenth of the gap: 0.05 s gives 0.005, a second one 0.005 +
    // 0.1 x 0.045 = 0.0095, while a zero frame in its place takes 0.0005 off again.
    const Case cases[] = {
        {{0.05f}, 0.005f},
        {{0.05f, 0.05f}, 0.0095f},
        {{0.05f, 0.0f}, 0.0045f},
        {{0.5f}, 0.05f}, // a long frame counts whole, though the game clock takes only 0.1 s of it
    };
    for (const Case& c : cases) {
        OverlayScene s;
        for (float d : c.frames)
            s.world.frame(d);
        EXPECT_NEAR(s.display->deltaTime, c.expected, 1e-6f) << c.frames.size() << " frames";
    }
}

TEST(FPSDisplay, SteadySixtyFramesASecondReads16Point7Ms) {
    OverlayScene s;
    // The share of the starting 0 left after 300 frames is 0.9^300, about 2e-14, so the average
    // has settled.
    s.frames(300, 1.0f / 60.0f);
    EXPECT_NEAR(s.display->deltaTime, 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(s.display->label(), "16.7 ms (60 fps)");
}

TEST(FPSDisplay, KeepsMeasuringWhilePaused) {
    OverlayScene s;
    s.world.setTimeScale(0.0f);
    s.frames(300, 1.0f / 30.0f);
    EXPECT_EQ(s.display->label(), "33.3 ms (30 fps)");
}

TEST(FPSDisplay, DrawsARedLabelAtAThirdOfTheScreenHeight) {
    OverlayScene s;
    auto& overlay = s.world.addSystem(std::make_unique<OverlayLog>(800, 600));
    s.world.addSystem(std::make_unique<UiSystem>());
    s.frames(3, 1.0f / 60.0f);
    ASSERT_FALSE(overlay.drawn.empty());
    float tallest = 0.0f;
    for (const Quad2D& q : overlay.drawn) {
        tallest = std::max(tallest, q.max.y - q.min.y);
        EXPECT_EQ(q.colour, Vec4(1, 0, 0, 1));
        // A third of 600 px down from the top is y = 400 from the bottom; half a pixel is left for
        // rounding.
        EXPECT_LE(q.max.y, 400.5f) << "below the top third (y measured from the bottom)";
        EXPECT_LE(q.max.y - q.min.y, 30.5f) << "font size 2 x 600 / 40";
        EXPECT_GE(q.min.x, -0.5f);
    }
    EXPECT_GT(tallest, 20.0f) << "the brackets come near the full font size";
}

TEST(FPSDisplay, NothingMeasuredYetReadsZero) {
    FPSDisplay d;
    EXPECT_EQ(d.label(), "0.0 ms (0 fps)");
}

} // namespace
