// Frustum culling, the draw order of a camera's queue, and fitting the shadow map to the view.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_queue.h"
#include "engine/render/shadow_fit.h"

namespace ks {
namespace {

// Grows an empty Bounds by two opposite corners; half is taken from and added to all three
// components, so the box is a cube of side 2 * half.
Bounds box(Vec3 centre, float half) {
    Bounds b;
    b.encapsulate(centre - half);
    b.encapsulate(centre + half);
    return b;
}

TEST(Frustum, KeepsWhatTouchesTheViewAndDropsTheRest) {
    World world;
    world.addSystem(std::make_unique<NullRenderer>(1000, 1000));
    auto& camera = world.create("cam").addComponent<Camera>();
    // With 90 degrees and a square screen, the view is as wide to either side as it is deep: at z
    // = 10 it runs from -10 to 10.
    camera.fieldOfView = 90.0f;
    camera.nearClip = 1.0f;
    camera.farClip = 100.0f;
    // The view matrix is applied first, so the planes come out in world space and the boxes can be
    // tested as they are.
    Frustum f = Frustum::fromMatrix(camera.projectionMatrix() * camera.viewMatrix());
    struct Case {
        const char* name;
        Bounds b;
        bool visible;
    };
    // The box at 10.5 spans 9.5 to 11.5 and so crosses the edge near 10, while the one at 110
    // starts at 109, past the far plane at 100. The box around the camera has corners behind it
    // and must still count as seen.
    const Case cases[] = {
        {"ahead", box(Vec3(0, 0, 10), 1), true},
        {"behind", box(Vec3(0, 0, -10), 1), false},
        {"far left", box(Vec3(-30, 0, 10), 1), false},
        {"across the right edge", box(Vec3(10.5f, 0, 10), 1), true},
        {"beyond the far plane", box(Vec3(0, 0, 110), 1), false},
        {"around the camera", box(Vec3(0, 0, 0), 5), true},
        {"empty", Bounds{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.intersects(c.b), c.visible) << c.name;
}

TEST(Bounds, TransformedBoxHoldsTheTurnedCorners) {
    Bounds b = box(Vec3(0), 1);
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(5, 0, 0)) * glm::mat4_cast(angleAxis(45, Vec3(0, 1, 0)));
    Bounds t = b.transformed(m);
    // A corner at (1, 1) turned by 45 degrees reaches cos 45 + sin 45 = 1.414 along x, so the new
    // box is wider than the old one.
    EXPECT_NEAR(t.extents().x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(t.center().x, 5.0f, 1e-5f);
}

struct QueueScene : ::testing::Test {
    // Declared before the camera, which is created in it.
    World world;
    Camera& camera = world.create("cam").addComponent<Camera>();
    std::shared_ptr<Mesh> cube = primitives::box();
    std::shared_ptr<Material> red = Material::create("red"), blue = Material::create("blue");
    std::shared_ptr<Material> glass = Material::create("glass", Vec4(1, 1, 1, 0.5f));

    // Returns the renderer so that a test can switch it off, stop its shadow or swap its mesh in
    // the same statement or later.
    MeshRenderer& add(const char* name, Vec3 at, std::shared_ptr<Material> m) {
        Object& o = world.create(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = cube;
        r.setMaterial(std::move(m));
        return r;
    }
    RenderQueue build(bool castersOnly = false) {
        RenderQueue q;
        // Made anew from the camera at each call, so the screen size and camera must be set before
        // the queue is built.
        Frustum f = Frustum::fromMatrix(camera.projectionMatrix() * camera.viewMatrix());
        // The position and forward direction give the queue what it needs to order by distance.
        q.build(world.findAllOfType<MeshRenderer>(), f, camera.transform().position(),
                camera.transform().forward(), castersOnly);
        return q;
    }
};

TEST_F(QueueScene, OpaqueGroupsByMaterialTransparentGoesBackToFront) {
    glass->blend = Blend::Alpha;
    world.addSystem(std::make_unique<NullRenderer>());
    add("a", Vec3(0, 0, 5), red);
    add("b", Vec3(1, 0, 6), blue);
    add("c", Vec3(-1, 0, 7), red);
    add("near glass", Vec3(0, 0, 3), glass);
    add("far glass", Vec3(0, 0, 20), glass);
    add("behind", Vec3(0, 0, -5), red);
    add("switched off", Vec3(0, 0, 5), red).setEnabled(false); // a blinking flare between blinks
    RenderQueue q = build();
    // Only "behind" counts as culled. The switched-off box stands in full view and is left out
    // without being counted.
    EXPECT_EQ(q.culled(), 1);
    ASSERT_EQ(q.opaque().size(), 3u);
    // Red, blue, red in the order they were added would give two changes. Grouping by material
    // brings it down to one, whichever colour comes first.
    int materialChanges = 0;
    for (size_t i = 1; i < q.opaque().size(); ++i)
        materialChanges += q.opaque()[i].material != q.opaque()[i - 1].material;
    EXPECT_EQ(materialChanges, 1) << "the two red boxes are neighbours";
    ASSERT_EQ(q.transparent().size(), 2u);
    // The glass at 20 goes before the one at 3, because blending needs what lies behind to be
    // drawn already.
    EXPECT_EQ(q.transparent()[0].renderer->name(), "far glass");
}

TEST_F(QueueScene, ShadowCastersOnlyTakeOpaqueCasters) {
    glass->blend = Blend::Alpha;
    add("caster", Vec3(0, 0, 5), red);
    add("no shadow", Vec3(0, 0, 6), red).castShadows = false;
    add("glass", Vec3(0, 0, 7), glass);
    // All three boxes are in view, so the two missing ones were dropped for their flag and their
    // blending, not by the frustum.
    RenderQueue q = build(true);
    ASSERT_EQ(q.opaque().size(), 1u);
    EXPECT_EQ(q.opaque()[0].renderer->name(), "caster");
    EXPECT_TRUE(q.transparent().empty());
}

TEST_F(QueueScene, EverySubmeshIsDrawnWithItsOwnMaterial) {
    // Both submeshes use the same triangle, so only the material can tell the two queue entries
    // apart.
    auto two = Mesh::fromLists("two", {{0, 0, 5}, {0, 1, 5}, {1, 0, 5}}, {{0, 1, 2}, {0, 1, 2}});
    auto& r = add("chassis333", Vec3(0), red);
    r.mesh = two;
    // One material for each submesh, in the same order; this replaces the single one that add()
    // set.
    r.materials = {red, blue};
    RenderQueue q = build();
    ASSERT_EQ(q.opaque().size(), 2u);
    EXPECT_NE(q.opaque()[0].material, q.opaque()[1].material);
}

TEST(ShadowFit, TheLightViewHoldsTheCameraViewUpToTheShadowDistance) {
    World world;
    world.addSystem(std::make_unique<NullRenderer>(1280, 720));
    auto& camera = world.create("cam").addComponent<Camera>();
    camera.transform().setPosition(Vec3(3, 2, -6));
    camera.transform().lookAt(Vec3(0, 0.5f, 0));
    Mat4 view = camera.viewMatrix(), projection = camera.projectionMatrix();
    // A slanted sun, one straight down and one close to the horizon. Straight down is the awkward
    // one: it is parallel to the world's up axis, which then cannot be used to orient the light's
    // view.
    for (Vec3 sun : {Vec3(0.3f, -0.8f, 0.5f), Vec3(0, -1, 0), Vec3(1, -0.1f, 0)}) {
        Mat4 light = fitShadow(sun, view, projection, camera.nearClip, camera.farClip, 40.0f, 2048);
        // Points seen by the camera within 40 m land inside the shadow map's volume.
        for (Vec2 pixel : {Vec2(0, 0), Vec2(1280, 720), Vec2(640, 360), Vec2(0, 720)})
            for (float d : {0.5f, 10.0f, 39.0f}) {
                // The pixels are three screen corners and the centre. The greatest distance, 39,
                // stays below the shadow distance of 40 even when measured along a slanted corner
                // ray.
                ViewRay ray = camera.screenPointToRay(pixel);
                Vec4 p = light * Vec4(ray.origin + ray.direction * d, 1.0f);
                // After the division by w, the volume runs from -1 to 1 on x, y and z; the small
                // margin allows for rounding at the edges.
                for (int axis = 0; axis < 3; ++axis)
                    ASSERT_LE(std::fabs(p[axis] / p.w), 1.0f + 1e-4f);
            }
    }
}

} // namespace
} // namespace ks
