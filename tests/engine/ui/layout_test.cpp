/*
 * Checks where rects end up on screen after layout, from anchors, pivots, parents, canvas scale
 * and rotation. Most tests build objects under a canvas of 800 x 600, run ui.layout or a whole
 * frame, then read screenRect; those that need another screen size build their own World with a
 * renderer of that size. Rects are stale until layout runs, so each change is followed by one. The
 * origin is the lower left corner and y grows upwards.
 */
#include <cmath>

#include "engine/render/null_renderer.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

using Layout = UiFixture;

// Compares both axes within a hundredth of a pixel, as the boxes come out of float arithmetic.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST_F(Layout, AnchorsPivotAndPositionPlaceTheRect) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, at;
        Vec2 min, max; // expected screen box on an 800 x 600 screen
    };
    // With stretched anchors the size is added to the parent's: 800 - 40 = 760 wide, centred at
    // 400 + 5, gives 25..785. In the last case the pivot is the top left corner, so (-400, 300)
    // from the centre puts that corner at (0, 600).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275}, {450, 325}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {700, 550}, {800, 600}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {800, 600}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {5, 0}, {25, 10}, {785, 590}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 520}, {800, 600}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {-400, 300}, {0, 550}, {100, 600}},
    };
    Object& c = canvas();
    for (const Case& k : cases) {
        Object& o = rect("r", c, k.sizeDelta, k.at);
        // place() sets anchors, pivot and size; the position given to rect() stays and is measured
        // from the new anchor.
        o.getComponent<RectTransform>()->place(k.anchorMin, k.anchorMax, k.pivot, k.sizeDelta);
        ui.layout(world);
        const ScreenRect& r = o.getComponent<RectTransform>()->screenRect();
        expectNear(r.screenMin(), k.min);
        expectNear(r.screenMax(), k.max);
    }
}

TEST_F(Layout, ChildrenFollowTheirParentAndItsLocalMoves) {
    Object& c = canvas();
    Object& panel = rect("panel", c, {200, 100});
    // Anchor and pivot are both the lower left corner, so the button's corner is the panel's: 400
    // - 100 and 300 - 50.
    Object& button = rect("button", panel, {20, 20}, {0, 0}, {0, 0}, {0, 0});
    ui.layout(world);
    expectNear(button.getComponent<RectTransform>()->screenRect().screenMin(), {300, 250});

    // The game hides a panel by moving it far away and shows it again at (0, 0, 0).
    panel.transform().setLocalPosition({9990, 150, 0});
    ui.layout(world);
    expectNear(button.getComponent<RectTransform>()->screenRect().screenMin(), {300 + 9990, 250 + 150});
    panel.transform().setLocalPosition({0, 0, 0});
    ui.layout(world);
    expectNear(button.getComponent<RectTransform>()->screenRect().screenMin(), {300, 250});
}

TEST_F(Layout, HiddenPanelIsNeitherDrawnNorTouched) {
    Object& c = canvas();
    Object& panel = image("panel", c, {200, 100});
    frame();
    EXPECT_EQ(quadsIn({300, 250}, {500, 350}), 1);
    EXPECT_NE(ui.hitTest({400, 300}), nullptr);

    // The panel is still active, merely far off the screen; that alone must keep it out of the
    // drawn quads and out of hit tests.
    panel.transform().setLocalPosition({9990, 150, 0});
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
    EXPECT_EQ(ui.hitTest({400, 300}), nullptr);
}

TEST_F(Layout, CanvasScalesFromItsReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 follows the width (1600 / 800 = 2) and match 1 the height (600 / 600 = 1). Between
    // them the scales blend as powers, so 0.5 gives sqrt(2 * 1), not the average 1.5.
    const Case cases[] = {
        {800, 600, 0.0f, 1.0f},  {1600, 1200, 0.0f, 2.0f},           {1600, 600, 0.0f, 2.0f},
        {1600, 600, 1.0f, 1.0f}, {1600, 600, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& k : cases) {
        // The screen size is fixed when the renderer is made, so each case needs a world of its
        // own.
        World w;
        w.addSystem(std::make_unique<NullRenderer>(k.width, k.height));
        auto& system = w.addSystem(std::make_unique<UiSystem>());
        Object& c = w.create("Canvas");
        auto& canvas = c.addComponent<Canvas>();
        canvas.referenceResolution = {800, 600};
        canvas.matchWidthOrHeight = k.match;
        Object& corner = w.create("corner", &c.transform());
        corner.addComponent<RectTransform>().place({0, 0}, {0, 0}, {0, 0}, {100, 50});
        corner.transform().setLocalPosition({10, 10, 0});
        system.layout(w);
        const ScreenRect& r = corner.getComponent<RectTransform>()->screenRect();
        // Position and size are both in canvas units: the far corner is (10 + 100, 10 + 50) times
        // the scale.
        expectNear(r.screenMin(), {10 * k.scale, 10 * k.scale});
        expectNear(r.screenMax(), {110 * k.scale, 60 * k.scale});
        // Below a top-level canvas, world positions read in screen pixels.
        EXPECT_NEAR(c.transform().localScale().x, k.scale, 1e-4f);
    }
}

TEST_F(Layout, WorldMovesOfUiObjectsAreScreenPixels) {
    World w;
    w.addSystem(std::make_unique<NullRenderer>(1600, 1200));
    auto& system = w.addSystem(std::make_unique<UiSystem>());
    Object& c = w.create("Canvas");
    c.addComponent<Canvas>().referenceResolution = {800, 600};
    Object& list = w.create("content", &c.transform());
    list.addComponent<RectTransform>();
    system.layout(w);
    float before = list.getComponent<RectTransform>()->screenRect().origin.y;
    Vec3 p = list.transform().position();
    // 1200 / 9 is an integer division and gives 133, the distance expected below. The canvas scale
    // here is 2, so a move taken in canvas units would shift the rect by 266 pixels instead.
    list.transform().setPosition({p.x, p.y - 1200 / 9, p.z});
    system.layout(w);
    EXPECT_NEAR(list.getComponent<RectTransform>()->screenRect().origin.y, before - 133, 0.01f);
}

TEST_F(Layout, RotationTurnsTheRectAboutItsPivot) {
    Object& c = canvas();
    Object& needle = image("needle", c, {100, 10});
    // With the pivot at the middle of its left end, the needle reaches from (400, 300) to x 500
    // before it is turned.
    needle.getComponent<RectTransform>()->pivot = {0, 0.5f};
    needle.transform().setRotation(quatFromEuler({0, 0, -90}));
    frame();
    ASSERT_EQ(renderer.drawn.size(), 1u);
    const Quad2D& q = renderer.drawn[0];
    // The quad carries its angle and pivot separately, so the renderer does the turning.
    EXPECT_NEAR(q.rotation, -90.0f, 0.01f);
    expectNear(q.pivot, {400, 300});
    const ScreenRect& r = needle.getComponent<RectTransform>()->screenRect();
    // Turned by -90 degrees, the needle covers about 395..405 x 200..300. The second point lay
    // inside it before the turn, so it shows that hit tests follow the rotation.
    EXPECT_TRUE(r.contains({405, 250})); // the needle now points down
    EXPECT_FALSE(r.contains({450, 300}));
}

TEST_F(Layout, ObjectsWithoutRectTransformStretchOverTheirParent) {
    Object& c = canvas();
    Object& group = world.create("group", &c.transform());
    // The corner is anchored to the group's upper right, so it reaches (800, 600) only if the
    // group spans the whole canvas.
    Object& corner = rect("corner", group, {10, 10}, {0, 0}, {1, 1}, {1, 1});
    ui.layout(world);
    expectNear(corner.getComponent<RectTransform>()->screenRect().screenMax(), {800, 600});
}

TEST_F(Layout, InactiveObjectsAreSkipped) {
    Object& c = canvas();
    Object& panel = image("panel", c, {200, 100});
    // Deactivating happens before the first layout, so the panel must be skipped even when it has
    // no earlier rect.
    panel.setActive(false);
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
    EXPECT_EQ(ui.hitTest({400, 300}), nullptr);
}

} // namespace
} // namespace ks::test
