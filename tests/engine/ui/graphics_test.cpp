/*
 * Checks the quads that images hand to a recording renderer, comparing screen corners and texture
 * coordinates. A test sets up a sprite or raw texture, runs a frame and reads renderer.drawn,
 * which holds the quads of the latest frame. The sprite atlas is 100 pixels wide and high, so a
 * pixel position divided by 100 is the expected coordinate. Screen y grows upwards.
 */
#include "engine/ui/raw_image.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

struct Graphics : UiFixture {
    Object& root = canvas();
    std::shared_ptr<Texture> atlas = Texture::solid({1, 1, 1, 1}, 100);

    // The region is x, y, width and height in texture pixels. The image is 200 x 100 in the middle
    // of the screen, so it covers 300..500 x 250..350.
    Image& spriteImage(Vec4 region, Vec4 border = {0, 0, 0, 0}) {
        Object& o = image("img", root, {200, 100});
        auto s = std::make_shared<Sprite>();
        s->name = "yellow";
        s->texture = atlas;
        s->rect = region;
        s->border = border;
        auto& img = *o.getComponent<Image>();
        img.sprite = s;
        return img;
    }
};

TEST_F(Graphics, SpriteRegionGivesTextureCoordinates) {
    spriteImage({50, 0, 50, 25});
    frame();
    ASSERT_EQ(renderer.drawn.size(), 1u);
    const Quad2D& q = renderer.drawn[0];
    EXPECT_EQ(q.texture, atlas);
    EXPECT_EQ(q.uvMin, Vec2(0.5f, 0.0f));
    // The region ends at x 50 + 50 = 100 and y 0 + 25 = 25, which gives (1.0, 0.25).
    EXPECT_EQ(q.uvMax, Vec2(1.0f, 0.25f));
    EXPECT_EQ(q.min, Vec2(300, 250));
    EXPECT_EQ(q.max, Vec2(500, 350));
}

TEST_F(Graphics, SpriteOutsideItsTextureUsesThePartInside) {
    // The region would run to 130, past the 100 pixel texture, so its far edge is cut to 1.0.
    spriteImage({80, 80, 50, 50});
    frame();
    ASSERT_EQ(renderer.drawn.size(), 1u);
    EXPECT_EQ(renderer.drawn[0].uvMin, Vec2(0.8f, 0.8f));
    EXPECT_EQ(renderer.drawn[0].uvMax, Vec2(1.0f, 1.0f));
}

TEST_F(Graphics, SlicedImageKeepsItsBorders) {
    Image& img = spriteImage({0, 0, 100, 100}, {10, 10, 10, 10});
    img.type = ImageType::Sliced;
    frame();
    // Three columns by three rows. The first quad is the lower left corner, which keeps its 10
    // pixel border unstretched on screen.
    ASSERT_EQ(renderer.drawn.size(), 9u);
    const Quad2D& corner = renderer.drawn[0];
    EXPECT_EQ(corner.min, Vec2(300, 250));
    EXPECT_EQ(corner.max, Vec2(310, 260));
    EXPECT_EQ(corner.uvMax, Vec2(0.1f, 0.1f));
}

TEST_F(Graphics, FillAmountShowsPartOfTheImage) {
    Image& img = spriteImage({0, 0, 100, 100});
    img.type = ImageType::Filled;
    img.fillAmount = 0.25f;
    frame();
    ASSERT_EQ(renderer.drawn.size(), 1u);
    // A quarter of the 200 pixel width is 50, so the right edge moves to 300 + 50 and the texture
    // is cut in step instead of squeezed.
    EXPECT_EQ(renderer.drawn[0].max.x, 350.0f);
    EXPECT_EQ(renderer.drawn[0].uvMax.x, 0.25f);
    img.fillOrigin = 1;
    img.fillMethod = FillMethod::Vertical;
    frame();
    // Origin 1 fills from the top: a quarter of 100 is 25, so the quad starts at 350 - 25.
    EXPECT_EQ(renderer.drawn[0].min.y, 325.0f);
    img.fillAmount = 0.0f;
    frame();
    EXPECT_TRUE(renderer.drawn.empty());
}

TEST_F(Graphics, RawImageShowsTheSameTexture) {
    Object& o = rect("renderimage", root, {100, 100});
    auto& raw = o.addComponent<RawImage>();
    raw.texture = atlas;
    raw.uvRect = {0, 0, 0.5f, 1};
    frame();
    ASSERT_EQ(renderer.drawn.size(), 1u);
    EXPECT_EQ(renderer.drawn[0].texture.get(), atlas.get());
    EXPECT_EQ(renderer.drawn[0].uvMax, Vec2(0.5f, 1.0f));
}

TEST_F(Graphics, WithoutRendererNothingIsDrawnAndNothingFails) {
    World w;
    w.addSystem(std::make_unique<Input>());
    w.addSystem(std::make_unique<UiSystem>());
    Object& c = w.create("Canvas");
    c.addComponent<Canvas>();
    w.create("img", &c.transform()).addComponent<Image>();
    w.advance(0.1f);
    // Layout still has to place the image at (640, 360), the centre of a 1280 x 720 screen, with
    // no renderer to report a size.
    EXPECT_NE(w.system<UiSystem>()->hitTest({640, 360}), nullptr);
}

} // namespace
} // namespace ks::test
