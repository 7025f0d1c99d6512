/*
 * Scrolls a masked list by dragging and from code, and checks the content's position, its limits
 * and which rows can be touched. The constructor links content to the scroll rect and gives each
 * row a button that reports its name, then runs a frame so tests start from a finished layout. The
 * viewport covers 300..500 x 150..450 on screen.
 */
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

// A viewport of 200 x 300 in the middle of the screen with ten rows of 100 below its top.
struct ScrollTest : UiFixture {
    Object& root = canvas();
    Object& view = image("levelmenu", root, {200, 300});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    Object& content = rect("contentlevels", view, {200, 1000}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    Receiver& rows = receiver("rows");

    ScrollTest() {
        view.addComponent<RectMask>();
        scroll.content = Handle<RectTransform>(content.getComponent<RectTransform>());
        for (int i = 0; i < 10; ++i) {
            Object& row = image("row" + std::to_string(i), content, {200, 100}, {0, -50.0f - 100.0f * i});
            // Rows hang from the content's top edge, so row i is centred 50 + 100 * i below it:
            // row 0 at screen y 400, row 1 at 300.
            row.getComponent<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {200, 100});
            row.addComponent<Button>().onClick.push_back(
                UiCall::on(rows.object(), "named", "row" + std::to_string(i)));
        }
        frame();
    }
    // Zero shows the top of the list, and the value grows as the content moves up.
    float contentY() const { return content.transform().localPosition().y; }
    // The move is split into four steps, as a finger would report it, so the drag must add up over
    // several frames.
    void dragBy(float dy) {
        down({400, 300});
        for (int step = 1; step <= 4; ++step)
            move({400, 300 + dy * static_cast<float>(step) / 4.0f});
        up();
    }
};

TEST_F(ScrollTest, DragMovesTheContentAndStopsAtItsEnds) {
    dragBy(250);
    EXPECT_FLOAT_EQ(contentY(), 250.0f);
    dragBy(1000);
    // The range is content height less viewport height, 1000 - 300 = 700. The normalized position
    // runs the other way, from 1 at the top to 0 at the bottom.
    EXPECT_FLOAT_EQ(contentY(), 700.0f); // the last row at the viewport's bottom
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    dragBy(-5000);
    EXPECT_FLOAT_EQ(contentY(), 0.0f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, ADragTakesTheTouchFromTheRowATapClicksIt) {
    // Row 1 moves along with the finger, so the release is still over it. It would click unless
    // the scroll rect had taken over the touch.
    dragBy(100);
    EXPECT_TRUE(rows.calls.empty());
    frame();
    tap({400, 300}); // the viewport's middle now shows row 2
    EXPECT_EQ(rows.calls, std::vector<std::string>{"named row2"});
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreNotTouchedOrDrawn) {
    EXPECT_EQ(&ui.hitTest({400, 420})->object(), world.find("row0"));
    EXPECT_EQ(ui.hitTest({400, 140}), nullptr); // row 3 lies below the viewport
    EXPECT_EQ(quadsIn({300, 0}, {500, 149}), 0);
}

TEST_F(ScrollTest, NormalizedPositionScrollsFromCode) {
    scroll.setVerticalNormalizedPosition(0.5f);
    frame();
    // Halfway along the 700 pixel range is 350.
    EXPECT_FLOAT_EQ(contentY(), 350.0f);
}

} // namespace
} // namespace ks::test
