// Camera projection: aspect from the target or screen, left-handed perspective and orthographic views.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"

namespace ks {
namespace {

struct CameraScene : ::testing::Test {
    World world;
    // A reference to a component that the world owns, so world must be declared first and outlive
    // it.
    Camera& camera = world.create("Main Camera").addComponent<Camera>();
};

TEST_F(CameraScene, AspectComesFromTheTargetThenTheRendererThenTheInput) {
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f) << "nothing installed: the default screen";
    world.addSystem(std::make_unique<Input>()).setScreen(800, 600, 96);
    EXPECT_FLOAT_EQ(camera.aspect(), 800.0f / 600.0f);
    // The Input still says 800 by 600, so an aspect of 2 shows that the renderer's size goes
    // first.
    world.addSystem(std::make_unique<NullRenderer>(1000, 500));
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.target = RenderTexture::create(256, 512);
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
    // The pixel size follows the target as well, not just the aspect.
    EXPECT_EQ(camera.pixelWidth(), 256);
}

TEST_F(CameraScene, PerspectiveMapsTheFieldOfViewToTheScreenEdges) {
    world.addSystem(std::make_unique<NullRenderer>(1280, 720));
    // The angle is measured vertically. Half of it is 45 degrees, whose tangent is 1, so the view
    // reaches as far up as it is deep: 10 units at distance 10.
    camera.fieldOfView = 90.0f;
    camera.transform().setPosition(Vec3(0, 0, -10));
    // Straight ahead: the centre; at 45 degrees up: the top edge.
    Vec3 centre = camera.worldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // z comes back as the distance in front of the camera in world units, not as a depth between 0
    // and 1.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.worldToScreenPoint(Vec3(0, 10, 0)).y, 720.0f, 1e-2f);
    // Left-handed: +x is on the right of a camera looking along +z.
    EXPECT_GT(camera.worldToScreenPoint(Vec3(1, 0, 0)).x, 640.0f);
    // Turned to look along +x (the course), +z lies to its left.
    camera.transform().setPosition(Vec3(0, 0, 0));
    camera.transform().setEulerAngles(Vec3(0, 90, 0));
    EXPECT_LT(camera.worldToScreenPoint(Vec3(10, 0, 1)).x, 640.0f);
}

TEST_F(CameraScene, OrthographicSizeIsHalfTheViewHeight) {
    world.addSystem(std::make_unique<NullRenderer>(1000, 500));
    camera.orthographic = true;
    // Half the height is 4, and the aspect of 2 makes half the width 8, so the points (0, 4) and
    // (8, 0) lie on the top and right edges.
    camera.orthographicSize = 4.0f;
    camera.transform().setPosition(Vec3(0, 0, -10));
    EXPECT_NEAR(camera.worldToScreenPoint(Vec3(0, 4, 0)).y, 500.0f, 1e-3f);
    EXPECT_NEAR(camera.worldToScreenPoint(Vec3(8, 0, 0)).x, 1000.0f, 1e-3f);
    // Distance does not shrink an orthographic picture.
    EXPECT_NEAR(camera.worldToScreenPoint(Vec3(0, 4, 50)).y, 500.0f, 1e-3f);
}

TEST_F(CameraScene, ScreenRaysGoBackThroughTheirPixel) {
    world.addSystem(std::make_unique<NullRenderer>(640, 480));
    camera.transform().setPosition(Vec3(3, 2, -5));
    camera.transform().lookAt(Vec3(0, 0, 0));
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        camera.orthographic = ortho;
        Vec2 pixel(100, 380);
        ViewRay ray = camera.screenPointToRay(pixel);
        // Any distance along the ray must land on the same pixel; 7 is just one of them.
        Vec3 back = camera.worldToScreenPoint(ray.origin + ray.direction * 7.0f);
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        // With a direction of length 1, the factor on the ray is a true distance.
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
}

TEST_F(CameraScene, NonsenseSettingsStillGiveAFiniteProjection) {
    // A zero angle, a far plane behind the near one and the zero aspect passed below would each
    // lead to a division by zero or a flipped view if used as they are.
    camera.fieldOfView = 0.0f;
    camera.nearClip = -1.0f;
    camera.farClip = -5.0f;
    Mat4 p = camera.projectionMatrix(0.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(std::isfinite(p[c][r]));
}

} // namespace
} // namespace ks
