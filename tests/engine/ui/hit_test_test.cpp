#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

using HitTest = UiFixture;

TEST_F(HitTest, FrontMostGraphicWins) {
    Object& back = canvas("back", 0);
    Object& front = canvas("front", 5);
    Object& low = canvas("low", -1);
    image("under", back, {200, 200});
    Object& later = image("later", back, {100, 100});
    Object& child = image("child", later, {50, 50});
    Object& top = image("top", front, {20, 20}, {150, 0});
    image("lowest", low, {800, 600});
    ui.layout(world);

    struct Case {
        Vec2 at;
        const Object* expected;
    };
    const Case cases[] = {
        {{400, 300}, &child}, // a child draws over its parent
        {{440, 300}, &later}, // a later sibling draws over an earlier one
        {{550, 300}, &top},   // a canvas of higher sort order is in front, though created later
        {{10, 10}, nullptr},  // the canvas of lowest order is found only where nothing else is
    };
    for (const Case& k : cases) {
        Graphic* g = ui.hitTest(k.at);
        if (k.expected) {
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(&g->object(), k.expected);
        }
    }
    EXPECT_EQ(ui.hitTest({10, 10})->object().name(), "lowest");
}

TEST_F(HitTest, GraphicsAddedOrRemovedLaterAreSeenAtOnce) {
    Object& root = canvas();
    Object& panel = rect("panel", root, {200, 200});
    frame();
    EXPECT_EQ(ui.hitTest({400, 300}), nullptr);
    auto& added = panel.addComponent<Image>();
    frame();
    EXPECT_EQ(ui.hitTest({400, 300}), &added);
    EXPECT_EQ(quadsIn({300, 200}, {500, 400}), 1);
    world.destroy(added);
    frame(); // freed at the end of this frame
    frame();
    EXPECT_EQ(ui.hitTest({400, 300}), nullptr);
    EXPECT_TRUE(renderer.drawn.empty());
    Object& second = canvas("second", 3);
    Object& cover = image("cover", second, {800, 600});
    frame();
    EXPECT_EQ(&ui.hitTest({400, 300})->object(), &cover) << "a canvas made later takes part";
}

TEST_F(HitTest, GraphicsThatTakeNoTouchesLetThemThrough) {
    Object& c = canvas();
    Object& under = image("under", c, {200, 200});
    Object& over = image("over", c, {200, 200});
    over.getComponent<Image>()->raycastTarget = false;
    ui.layout(world);
    EXPECT_EQ(&ui.hitTest({400, 300})->object(), &under);
    over.getComponent<Image>()->setEnabled(false);
    ui.layout(world);
    EXPECT_EQ(&ui.hitTest({400, 300})->object(), &under);
}

TEST_F(HitTest, TouchOnUiIsMarkedForTheWorld) {
    Object& c = canvas();
    image("button", c, {100, 100});
    input.pointerDown(0, {400, 300});
    input.pointerDown(1, {20, 20});
    frame();
    EXPECT_TRUE(ui.pointerOverUi(0));
    EXPECT_FALSE(ui.pointerOverUi(1));
    EXPECT_FALSE(ui.pointerOverUi(7));
    // The touch stays the UI's while it lasts, wherever it moves.
    move({20, 20}, 0);
    EXPECT_TRUE(ui.pointerOverUi(0));
    up(0);
    frame();
    EXPECT_FALSE(ui.pointerOverUi(0));
    EXPECT_TRUE(ui.pointerOverUi(Vec2{400, 300}));
}

TEST_F(HitTest, MaskHidesAndShieldsWhatLiesOutsideIt) {
    Object& c = canvas();
    Object& view = image("view", c, {200, 100});
    view.addComponent<RectMask>();
    view.getComponent<Image>()->raycastTarget = false;
    Object& row = image("row", view, {200, 100}, {0, 80}); // half inside the viewport
    frame();
    EXPECT_EQ(&ui.hitTest({400, 330})->object(), &row);
    EXPECT_EQ(ui.hitTest({400, 380}), nullptr);
    // The row's quad is cut at the viewport's top edge, its texture coordinates with it.
    ASSERT_EQ(renderer.drawn.size(), 2u);
    const Quad2D& q = renderer.drawn[1];
    EXPECT_FLOAT_EQ(q.max.y, 350.0f);
    EXPECT_FLOAT_EQ(q.uvMax.y, 0.2f);
}

} // namespace
} // namespace ks::test
