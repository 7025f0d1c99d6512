// The GL renderer drawing into a hidden window: the demo scene, shadows, the overlay, render textures,
// shared materials, bad input and screenshots. Without a display the suite skips here and the last test
// runs it again under xvfb-run, so CI exercises it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/window.h"
#include "tests/support/demo/demo.h"
#include "tests/support/shared_window.h"
#include "tests/support/under_xvfb.h"

namespace ks {
namespace {

// Draws real OpenGL frames and judges them by the pixels read back. The first fixture gives each
// test a fresh World with a GlRenderer added as a system; its helpers add a camera and a wall,
// step frames and return the last one as a Texture. The overlay and render texture tests step one
// frame, add quads, then call render() and afterGui() themselves before reading. A second fixture
// uses a shown window, where a frame can be read back only after one has been asked for. The last
// test starts the GL suites again under a virtual display.
constexpr int kWidth = 320, kHeight = 180;

// Rows are stored one after another with four bytes a pixel, so (5, 5) in a picture 320 wide
// starts at byte (5 * 320 + 5) * 4 = 6420. There is no clamping: x and y must lie inside the
// picture.
Vec4 pixelAt(const Texture& t, int x, int y) {
    const std::uint8_t* p =
        &t.pixels[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Compares red, green and blue but not alpha. The tolerance of 0.02 is about five steps of a 0 to
// 255 channel, which leaves room for rounding.
void expectColour(const Texture& t, int x, int y, Vec4 want, const char* what) {
    Vec4 got = pixelAt(t, x, y);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c], want[c], 0.02f) << what << " at (" << x << ", " << y << ") channel " << c;
}

class GlScene : public test::SharedWindowTest<GlScene> {
public:
    // The fields are filled by position. The fourth is what separates this hidden window from the
    // one GlShownWindow opens, which passes true there.
    static WindowOptions windowOptions() { return {kWidth, kHeight, "render tests", false, false}; }

protected:
    void SetUp() override {
        SharedWindowTest::SetUp();
        // A skip raised in the base SetUp only returns from that call, so it has to be checked
        // again here before a renderer is built on the window.
        if (IsSkipped())
            return;
        world_ = std::make_unique<World>();
        // The world owns the renderer; renderer_ only points at it and is valid until TearDown
        // resets world_.
        renderer_ = &world_->addSystem(std::make_unique<GlRenderer>(window()));
    }
    // Also runs after a skipped SetUp, when world_ is still null and the reset does nothing.
    void TearDown() override { world_.reset(); }

    World& world() { return *world_; }
    GlRenderer& renderer() { return *renderer_; }
    // Steps the world by 1/60 s a frame and reads back only the last one, so draw(30) shows the
    // scene after half a second.
    Texture draw(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world_->frame(1.0f / 60.0f);
        return renderer_->readFrame();
    }
    /// A camera at the origin looking along +z, clearing to black.
    Camera& camera() {
        Camera& c = world_->create("Main Camera").addComponent<Camera>();
        c.clear = ClearMode::Colour;
        c.background = Vec4(0, 0, 0, 1);
        return c;
    }
    /// An unlit square of `m` filling the middle of the camera's view.
    MeshRenderer& wall(std::shared_ptr<Material> m, float z = 5.0f) {
        Object& o = world_->create("wall");
        o.transform().setPosition(Vec3(0, 0, z));
        o.transform().setLocalScale(Vec3(3, 3, 1));
        auto& r = o.addComponent<MeshRenderer>();
        // The quad's front looks along -z, so it faces the camera at the origin without being
        // turned.
        r.mesh = primitives::quad();
        // Unlit makes the pixels equal the material's colour with no light in the scene. The
        // setting is written to the caller's own material, not to a copy.
        m->shading = Shading::Unlit;
        r.setMaterial(std::move(m));
        return r;
    }

private:
    std::unique_ptr<World> world_;
    GlRenderer* renderer_ = nullptr;
};

TEST_F(GlScene, DemoSceneIsAFullPicture) {
    content::registerDemo(world());
    // Seeded before the scene loads, so that random numbers drawn while it is built repeat as
    // well.
    world().random().seed(3);
    world().loadSceneNow(content::kDemoScene);
    Texture frame = draw(30);
    ASSERT_EQ(frame.width, kWidth);
    std::set<int> colours;
    bool red = false;
    for (int y = 0; y < frame.height; y += 2)
        for (int x = 0; x < frame.width; x += 2) {
            Vec4 p = pixelAt(frame, x, y);
            // Packs each channel into four bits, so that near-equal shades count as one colour:
            // 0.5 becomes int(7.5) = 7.
            colours.insert(int(p.r * 15) << 8 | int(p.g * 15) << 4 | int(p.b * 15));
            red = red || (p.r > 0.45f && p.g < 0.2f && p.b < 0.2f);
        }
    EXPECT_GE(colours.size(), 12u) << "sky, ground, road, bike and shading";
    EXPECT_TRUE(red) << "the bike's red body shows";
    // Row 0 is the bottom of the picture, so kHeight - 2 is close to its top edge.
    Vec4 sky = pixelAt(frame, kWidth / 2, kHeight - 2);
    EXPECT_GT(sky.b, sky.r) << "blue sky at the top";
    EXPECT_GT(renderer().stats().drawCalls, 10);
}

TEST_F(GlScene, TheSunCastsShadowsOfItsType) {
    // Looking straight down on a white floor; the caster floats above the camera, out of its view.
    Camera& c = camera();
    c.orthographic = true;
    c.orthographicSize = 5.0f;
    // The camera at height 5 looks down and the caster hangs at 8, behind it. The caster can
    // therefore reach the picture only through its shadow.
    c.transform().setPosition(Vec3(0, 5, 0));
    c.transform().setEulerAngles(Vec3(90, 0, 0));
    auto& floor = world().create("floor").addComponent<MeshRenderer>();
    floor.mesh = primitives::plane(Vec2(40, 40), 1);
    floor.setMaterial(Material::create("white"));
    Object& caster = world().create("caster");
    caster.transform().setPosition(Vec3(0, 8, 0));
    auto& r = caster.addComponent<MeshRenderer>();
    r.mesh = primitives::box(Vec3(3, 0.2f, 3));
    r.setMaterial(Material::create("grey"));
    Light& sun = world().create("Directional Light").addComponent<Light>();
    sun.transform().setEulerAngles(Vec3(90, 0, 0));
    struct Case {
        ShadowType type;
        bool shaded;
    };
    for (Case k :
         {Case{ShadowType::None, false}, Case{ShadowType::Hard, true}, Case{ShadowType::Soft, true}}) {
        // The same light is switched between frames, so each case also checks that a changed
        // shadow type takes effect in the very next frame.
        sun.shadows = k.type;
        Texture frame = draw();
        float middle = pixelAt(frame, kWidth / 2, kHeight / 2).r;
        // The corner lies well away from the 3 x 3 caster, while the 40 x 40 floor still fills it,
        // so it serves as the unshadowed reference.
        float edge = pixelAt(frame, 5, 5).r;
        SCOPED_TRACE(static_cast<int>(k.type));
        EXPECT_GT(edge, 0.9f) << "the open floor is in full sun";
        if (k.shaded)
            EXPECT_LT(middle, 0.6f) << "the floor under the caster gets ambient light only";
        else
            EXPECT_NEAR(middle, edge, 0.02f);
    }
}

TEST_F(GlScene, AChangedSharedMaterialShowsInTheNextFrame) {
    camera();
    auto paint = Material::create("bodymaterial", Vec4(1, 0, 0, 1));
    // Passes a copy of the pointer, so paint and the renderer still share one material and the
    // later colour change needs no second setMaterial().
    wall(paint);
    expectColour(draw(), kWidth / 2, kHeight / 2, Vec4(1, 0, 0, 1), "red wall");
    paint->colour = Vec4(0, 1, 0, 1);
    expectColour(draw(), kWidth / 2, kHeight / 2, Vec4(0, 1, 0, 1), "repainted wall");
}

TEST_F(GlScene, ARewrittenDynamicMeshIsSentAgainAndOnlyThen) {
    camera();
    auto& marks = wall(Material::create("skidmarks", Vec4(0.1f, 0.1f, 0.1f, 1)));
    marks.mesh->dynamic = true;
    draw();
    EXPECT_GE(renderer().stats().uploads, 1) << "first sight: sent once";
    draw();
    // The count covers one frame, not the whole run: it falls back to 0 after the upload of the
    // frame before.
    EXPECT_EQ(renderer().stats().uploads, 0) << "unchanged: nothing sent";
    // Move the square off to the left half: the picture follows the rewritten vertices.
    for (Vec3& p : marks.mesh->positions)
        p.x -= 1.0f;
    // The positions were edited in place; changed() gives the mesh the new version that marks it
    // as different.
    marks.mesh->changed();
    Texture frame = draw();
    EXPECT_EQ(renderer().stats().uploads, 1);
    // The vertices moved by 1 in the mesh's own space, which is 3 units in the world because
    // wall() scales by 3. That clears the spot just right of the centre.
    expectColour(frame, kWidth / 2 + 20, kHeight / 2, Vec4(0, 0, 0, 1), "where the square was");
    expectColour(frame, kWidth / 2 - 60, kHeight / 2, Vec4(0.1f, 0.1f, 0.1f, 1), "where it is now");
}

TEST_F(GlScene, OverlayQuadsGoOverTheSceneInOrder) {
    camera();
    wall(Material::create("blue", Vec4(0, 0, 1, 1)));
    world().frame(1.0f / 60.0f); // the overlay is filled per frame: draw this one by hand
    Draw2D& o = renderer().overlay();
    Quad2D a;
    a.min = Vec2(10, 10);
    a.max = Vec2(60, 60);
    a.colour = Vec4(1, 0, 0, 1);
    Quad2D b = a;
    b.min = Vec2(40, 10);
    b.max = Vec2(90, 60);
    b.colour = Vec4(0, 1, 0, 1);
    // A picture of 8 x 8 needs 256 bytes, but this texture's pixel list stays empty.
    Quad2D broken = a; // pixels missing: drawn as plain colour
    broken.min = Vec2(200, 10);
    broken.max = Vec2(240, 50);
    broken.colour = Vec4(1, 1, 0, 1);
    auto bad = std::make_shared<Texture>();
    bad->width = bad->height = 8;
    broken.texture = bad;
    Quad2D empty = a; // zero-sized: nothing
    empty.max = empty.min;
    for (const Quad2D& q : {a, b, broken, empty})
        o.add(q);
    // The quads must be on the list before these two calls, and the frame is read only after both.
    renderer().render(world());
    renderer().afterGui(world());
    Texture frame = renderer().readFrame();
    expectColour(frame, 20, 20, Vec4(1, 0, 0, 1), "first quad");
    // The quads overlap from x = 40 to 60, so x = 50 lies in both and shows which one was drawn
    // last.
    expectColour(frame, 50, 20, Vec4(0, 1, 0, 1), "second quad over the first");
    expectColour(frame, 220, 30, Vec4(1, 1, 0, 1), "quad with a broken texture");
    expectColour(frame, kWidth / 2, kHeight / 2, Vec4(0, 0, 1, 1), "the scene behind");
    EXPECT_TRUE(o.quads().empty()) << "drawn and cleared";
}

TEST_F(GlScene, ACameraDrawsIntoARenderTextureShownByAQuad) {
    auto picture = RenderTexture::create(64, 64, "renderimage");
    Camera& rt = world().create("render camera").addComponent<Camera>();
    rt.clear = ClearMode::Colour;
    rt.background = Vec4(1, 1, 0, 1);
    // With a target set, this camera's yellow must stay out of the window; the black pixel at
    // (200, 100) checks that.
    rt.target = picture;
    camera();
    world().frame(1.0f / 60.0f);
    Quad2D q;
    q.min = Vec2(0, 0);
    q.max = Vec2(64, 64);
    // The quad uses the render texture's own picture, and the render() below draws both cameras
    // again before the overlay shows it.
    q.texture = picture->texture();
    renderer().overlay().add(q);
    renderer().render(world());
    renderer().afterGui(world());
    Texture frame = renderer().readFrame();
    expectColour(frame, 30, 30, Vec4(1, 1, 0, 1), "the render texture's picture");
    expectColour(frame, 200, 100, Vec4(0, 0, 0, 1), "the screen camera's own clear");
}

TEST_F(GlScene, BrokenMeshesAndMissingMaterialsDoNotStopTheFrame) {
    camera();
    auto& bad = world().create("bad").addComponent<MeshRenderer>();
    // Two vertices and a triangle that refers to vertex 7, so the index list reaches past the end
    // of the vertices.
    bad.mesh = Mesh::fromLists("bad", {{0, 0, 5}, {1, 0, 5}}, {{0, 1, 7}});
    bad.setMaterial(Material::create("red", Vec4(1, 0, 0, 1)));
    auto& bare = wall(Material::create("unused"));
    // Emptied after wall() has set a material, which leaves a valid mesh with no material at all.
    bare.materials.clear();
    // Two frames, so the broken mesh is met again after the renderer has already dealt with it
    // once.
    Texture frame = draw(2);
    Vec4 middle = pixelAt(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(middle.r, 0.1f) << "no material: the fallback grey, lit by ambient light";
    EXPECT_NEAR(middle.r, middle.g, 0.02f);
}

TEST_F(GlScene, ScreenshotsAndCapturesAndBadPathsAreReported) {
    camera();
    draw();
    // The process id keeps test runs going on at the same time from writing to one file.
    auto path =
        std::filesystem::temp_directory_path() / ("ks_render_shot_" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer().screenshot(path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison starts
    // at the second byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::filesystem::remove(path);
    auto copy = renderer().capture();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
    EXPECT_EQ(NullRenderer().capture(), nullptr);
    EXPECT_FALSE(renderer().screenshot("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

// A shown window of the frames' size takes them straight into its own framebuffer.
class GlShownWindow : public test::SharedWindowTest<GlShownWindow> {
public:
    static WindowOptions windowOptions() { return {kWidth, kHeight, "shown render tests", true, false}; }
};

// Follows the switch in both directions. The first requests fail but turn keeping on, which takes
// effect with the next frame; setKeepFrames(false) turns it off again, and the read after another
// frame gives an empty picture of width 0.
TEST_F(GlShownWindow, FramesGoStraightToTheWindowUntilOneIsAskedFor) {
    World world;
    auto& renderer = world.addSystem(std::make_unique<GlRenderer>(window()));
    Camera& c = world.create("Main Camera").addComponent<Camera>();
    c.clear = ClearMode::Colour;
    c.background = Vec4(1, 0, 0, 1);
    world.frame(1.0f / 60.0f);
    std::string error;
    EXPECT_EQ(renderer.capture(), nullptr) << "shown, not kept";
    EXPECT_FALSE(renderer.screenshot("/tmp/unused.png", error));
    EXPECT_NE(error.find("not kept"), std::string::npos) << error;
    world.frame(1.0f / 60.0f);
    Texture kept = renderer.readFrame();
    ASSERT_EQ(kept.width, kWidth) << "asked for once, the frames are kept";
    expectColour(kept, kWidth / 2, kHeight / 2, c.background, "a kept frame");
    renderer.setKeepFrames(false);
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(renderer.readFrame().width, 0) << "straight again";
}

// CI has no display: run this binary's GL tests again inside a virtual one.
TEST(GlUnderXvfb, RunsTheGlTestsWhenThereIsNoDisplay) {
    // The filter has to name each suite that needs a display. One left out would not be run again
    // here and would stay skipped on a machine without a screen.
    test::rerunUnderXvfb("GlScene.*:GlShownWindow.*:RidePicture.*", "KS_RENDER_TEST_CHILD", "GL tests");
}

} // namespace
} // namespace ks
