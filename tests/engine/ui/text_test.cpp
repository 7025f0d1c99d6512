/*
 * Checks text layout and the glyph quads it produces: wrapping, alignment, line spacing, shrinking
 * to fit, canvas scale, a missing font and immediate-mode labels. A test creates a label, runs a
 * frame and then reads either layout() for line data or the quads recorded by the renderer.
 * Nothing else is drawn in these scenes, so the quads can be counted and measured as ink.
 */
#include <algorithm>

#include "engine/ui/gui.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

struct TextTest : UiFixture {
    Object& root = canvas();
    // The default rect is centred on the screen and covers 200..600 x 200..400.
    Text& text(const std::string& s, Vec2 size = {400, 200}, TextAnchor a = TextAnchor::UpperLeft) {
        Object& o = rect("label", root, size);
        auto& t = o.addComponent<Text>();
        t.text = s;
        t.fontSize = 20;
        t.alignment = a;
        return t;
    }
    // The screen box around every glyph drawn last frame.
    Vec4 inked() const {
        // The box starts inside out, so the first quad replaces all four sides; with nothing drawn
        // it stays that way.
        Vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Quad2D& q : renderer.drawn)
            b = {std::min(b.x, q.min.x), std::min(b.y, q.min.y), std::max(b.z, q.max.x),
                 std::max(b.w, q.max.y)};
        return b;
    }
};

TEST_F(TextTest, GlyphQuadsSitWhereTheTextIs) {
    text("Wheelie record: 12 M.");
    frame();
    EXPECT_EQ(renderer.drawn.size(), 18u); // one quad per visible character, none for blanks
    for (const Quad2D& q : renderer.drawn) {
        EXPECT_TRUE(q.alphaMask);
        ASSERT_NE(q.texture, nullptr);
        EXPECT_EQ(q.colour, Vec4(0.2f, 0.2f, 0.2f, 1.0f));
    }
    Vec4 b = inked();
    EXPECT_GE(b.x, 200.0f); // the rect spans 200..600 x 200..400
    EXPECT_LT(b.x, 205.0f);
    // Screen y grows upwards, so the top of the ink must lie just under the rect's upper edge at
    // 400.
    EXPECT_LE(b.w, 400.0f);
    EXPECT_GT(b.w, 380.0f);
}

TEST_F(TextTest, LineBreaksAndWrapping) {
    Text& t = text("select\nopponent");
    frame();
    EXPECT_EQ(t.layout().lines, 2);
    // At this size two of the words do not fit side by side in 60 pixels, so each gets a line of
    // its own. Letting the text overflow turns wrapping off and leaves one wide line.
    Text& narrow = text("one two three", {60, 200});
    frame();
    EXPECT_EQ(narrow.layout().lines, 3);
    narrow.horizontalOverflow = HorizontalOverflow::Overflow;
    frame();
    EXPECT_EQ(narrow.layout().lines, 1);
    EXPECT_GT(narrow.layout().widestLine, 60.0f);
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    // The rect spans 200..600 x 200..400; each anchor puts the ink at its side or centre.
    for (int i = 0; i < 9; ++i) {
        Text& t = text("Mile", {400, 200}, static_cast<TextAnchor>(i));
        frame();
        Vec4 b = inked();
        // The cast relies on the anchors being numbered row by row from the upper left: 5 gives
        // column 2 and row 1, the middle of the right side.
        int column = i % 3, row = i / 3;
        if (column == 0) {
            EXPECT_NEAR(b.x, 202.0f, 3.0f) << i;
        }
        if (column == 1) {
            EXPECT_NEAR((b.x + b.z) / 2, 400.0f, 3.0f) << i;
        }
        if (column == 2) {
            EXPECT_NEAR(b.z, 598.0f, 3.0f) << i;
        }
        if (row == 0) {
            EXPECT_NEAR(b.w, 395.0f, 6.0f) << i;
        }
        if (row == 1) {
            EXPECT_NEAR((b.y + b.w) / 2, 300.0f, 6.0f) << i;
        }
        if (row == 2) {
            EXPECT_NEAR(b.y, 205.0f, 6.0f) << i;
        }
        // The label has to be gone before the next round, as inked() measures all glyphs on screen
        // together.
        world.destroy(t.object());
        frame();
    }
}

TEST_F(TextTest, LineSpacingAndTruncation) {
    Text& t = text("a\nb\nc", {100, 50});
    frame();
    EXPECT_EQ(t.layout().shownLines, 2); // 20 px type in 50 px: the third line is cut
    EXPECT_TRUE(t.layout().truncated);
    // Without overflow the doubled spacing would cut even more lines, and the gap below needs
    // glyphs on at least two.
    t.verticalOverflow = VerticalOverflow::Overflow;
    t.lineSpacing = 2.0f;
    frame();
    EXPECT_EQ(t.layout().shownLines, 3);
    // One glyph per line, drawn from top to bottom, so the first two quads belong to neighbouring
    // lines and their distance is the line step.
    float gap = renderer.drawn[0].min.y - renderer.drawn[1].min.y;
    t.lineSpacing = 1.0f;
    frame();
    EXPECT_NEAR(renderer.drawn[0].min.y - renderer.drawn[1].min.y, gap / 2.0f, 1.0f);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    Text& t = text("Cant paint carbon fairings", {120, 30});
    // With wrapping off, the text can fit the 120 pixel width only by shrinking, not by breaking
    // into lines.
    t.horizontalOverflow = HorizontalOverflow::Overflow;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 4;
    t.resizeTextMaxSize = 40;
    frame();
    EXPECT_LE(t.layout().widestLine, 120.5f);
    EXPECT_FALSE(t.layout().truncated);
    EXPECT_FALSE(renderer.drawn.empty());
}

TEST_F(TextTest, ScaledCanvasScalesTheType) {
    text("Go");
    frame();
    float small = inked().w - inked().y;
    // A second world with twice the screen size and the same reference resolution gives a canvas
    // scale of 2.
    World w;
    auto& r = w.addSystem(std::make_unique<RecordingRenderer>(1600, 1200));
    w.addSystem(std::make_unique<UiSystem>());
    Object& c = w.create("Canvas");
    c.addComponent<Canvas>().referenceResolution = {800, 600};
    Object& o = w.create("label", &c.transform());
    o.addComponent<RectTransform>().sizeDelta = {400, 200};
    auto& big = o.addComponent<Text>();
    big.text = "Go";
    big.fontSize = 20;
    w.frame(1.0f / 60.0f);
    // Gathers the ink height by hand, because inked() reads the fixture's own renderer.
    float top = -1e9f, bottom = 1e9f;
    for (const Quad2D& q : r.drawn) {
        top = std::max(top, q.max.y);
        bottom = std::min(bottom, q.min.y);
    }
    EXPECT_NEAR(top - bottom, 2.0f * small, 2.0f);
}

TEST_F(TextTest, EmptyTextAndZeroRectDrawNothing) {
    text("");
    Text& zero = text("hidden", {0, 0});
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
    // Overflow lets text run past its rect, but a rect of zero size must still show nothing.
    zero.horizontalOverflow = HorizontalOverflow::Overflow;
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
}

TEST(FontFallback, MissingFontStillLaysOutAndDrawsBlocks) {
    World w;
    auto& r = w.addSystem(std::make_unique<RecordingRenderer>(800, 600));
    // The font path goes in through the constructor, so this test builds its own world instead of
    // using the fixture.
    auto& system = w.addSystem(std::make_unique<UiSystem>("/nonexistent/font.ttf"));
    EXPECT_FALSE(system.font().loaded());
    Object& c = w.create("Canvas");
    c.addComponent<Canvas>().referenceResolution = {800, 600};
    Object& o = w.create("label", &c.transform());
    o.addComponent<RectTransform>().sizeDelta = {400, 200};
    o.addComponent<Text>().text = "Best 1/4 mile: -";
    w.frame(1.0f / 60.0f);
    // One block per visible character: 4 + 3 + 5 + 1, with blanks skipped as for a real font.
    EXPECT_EQ(r.drawn.size(), 13u);
}

struct FrameTimeLabel : Component {
    KS_COMPONENT(FrameTimeLabel)
    void onGui() override {
        gui::Style style;
        style.fontSize = 30;
        style.colour = {1, 0, 0, 1};
        gui::label(world(), {0, 200, 800, 12}, "16.7 ms (60 fps)", style);
    }
};
// A definition outside the class needs a declaration inside it, which KS_COMPONENT has to supply.
void FrameTimeLabel::describe(Describe<FrameTimeLabel>& d) {
    d.name("FrameTimeLabel");
}

TEST_F(TextTest, ImmediateLabelDrawsFromTheTopLeftForOneFrame) {
    Object& o = world.create("fps");
    o.addComponent<FrameTimeLabel>();
    frame();
    // 4 + 2 + 3 + 4 visible characters. All are drawn although the 30 pixel type is taller than
    // the 12 pixel rect.
    ASSERT_EQ(renderer.drawn.size(), 13u);
    Vec4 b = inked();
    EXPECT_LT(b.x, 5.0f);
    EXPECT_NEAR(b.w, 400.0f, 8.0f); // y 200 from the top of a 600 px screen
    EXPECT_EQ(renderer.drawn[0].colour, Vec4(1, 0, 0, 1));
    // An inactive object gets no onGui call, and nothing of the previous frame's label may linger.
    o.setActive(false);
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
}

} // namespace
} // namespace ks::test
