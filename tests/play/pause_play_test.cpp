// The pause as a player meets it, on every bike: drawn by the GL renderer into a hidden window, the
// bike and its rider stay in sight behind the pause menu, and the ride goes on as it was after the
// resume. Without a display the last test runs these again under xvfb-run.
#include <gtest/gtest.h>

#include <cmath>

#include "app/systems.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "tests/play/play_fixture.h"
#include "tests/support/shared_window.h"
#include "tests/support/under_xvfb.h"

namespace ks::test {
namespace {

constexpr int kWidth = 640, kHeight = 360;

/// A ride drawn into the suite's window; frames are drawn only when a picture is taken.
struct DrawnRide {
    World world;
    app::Options options;
    std::ostringstream watch;
    GlRenderer* renderer = nullptr;

    explicit DrawnRide(Window& window) {
        options.headless = true;
        content::registerAll(world);
        app::Backends backends;
        auto gl = std::make_unique<GlRenderer>(window);
        renderer = gl.get();
        backends.renderer = std::move(gl);
        app::installSystems(world, options, std::move(backends), watch);
        renderer->setSubmitDraws(false);
        PreferenceStore& p = world.prefs();
        p.setInt("arvospeed", 100);
        p.setInt("arvoacc", 60);
        p.setInt("arvogrip", 70);
    }
    /// A fresh ride on bike `bike`, as the garage's ride button starts it: the scene loaded again.
    void start(int bike) {
        world.prefs().setInt("mopo", bike);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i)
            world.frame(1.0f / 60.0f);
    }
    Input& input() { return *world.system<Input>(); }
    BikeControl& bike() { return world.require("mopo").requireComponent<BikeControl>(); }
    Texture picture() {
        renderer->setSubmitDraws(true);
        world.frame(1.0f / 60.0f);
        renderer->setSubmitDraws(false);
        return renderer->readFrame();
    }
    /// The bike's box on the screen, pixels from the bottom left: its wheels and its rider's helmet.
    void bikeBox(int& x0, int& y0, int& x1, int& y1) {
        Camera& camera = world.require("Main Camera").requireComponent<Camera>();
        Vec3 p = world.require("mopo").transform().position();
        Vec3 a = camera.worldToScreenPoint(p + Vec3(-1.0f, -0.9f, 0));
        Vec3 b = camera.worldToScreenPoint(p + Vec3(1.0f, 1.2f, 0));
        x0 = std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, kWidth - 1);
        x1 = std::clamp(static_cast<int>(std::max(a.x, b.x)), 0, kWidth - 1);
        y0 = std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, kHeight - 1);
        y1 = std::clamp(static_cast<int>(std::max(a.y, b.y)), 0, kHeight - 1);
    }
};

float luminance(const Texture& t, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
    return 0.3f * t.pixels[i] + 0.59f * t.pixels[i + 1] + 0.11f * t.pixels[i + 2];
}

/// How alike two pictures are inside a box, dimming aside: the correlation of their luminance.
float likeness(const Texture& a, const Texture& b, int x0, int y0, int x1, int y1) {
    double n = 0, sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double la = luminance(a, x, y), lb = luminance(b, x, y);
            n += 1;
            sa += la;
            sb += lb;
            saa += la * la;
            sbb += lb * lb;
            sab += la * lb;
        }
    double cov = sab / n - sa / n * sb / n;
    double va = saa / n - sa / n * sa / n, vb = sbb / n - sb / n * sb / n;
    return va > 0 && vb > 0 ? static_cast<float>(cov / std::sqrt(va * vb)) : 0.0f;
}

class PausePictures : public SharedWindowTest<PausePictures> {
public:
    static WindowOptions windowOptions() { return {kWidth, kHeight, "pause pictures", false, false}; }
};

TEST_F(PausePictures, EveryBikeAndItsRiderStayInSightWhilePausedAndRideOnAfter) {
    DrawnRide r(window());
    for (int index = 0; index < bikeCount(); ++index) {
        const std::string name = content::bikeModels()[static_cast<size_t>(index)].resource;
        r.start(index);
        r.input().keyDown(Key::Right);
        r.seconds(0.6f);
        r.input().keyUp(Key::Right);
        r.seconds(0.1f);
        Texture riding = r.picture();
        int x0, y0, x1, y1;
        r.bikeBox(x0, y0, x1, y1);
        float speed = r.bike().speed;

        r.input().keyDown(Key::Escape);
        r.seconds(0.05f);
        r.input().keyUp(Key::Escape);
        r.seconds(0.1f);
        ASSERT_EQ(r.world.timeScale(), 0.0f) << name << ": the back key pauses";
        Texture paused = r.picture();
        EXPECT_GT(likeness(riding, paused, x0, y0, x1, y1), 0.8f)
            << name << ": the bike's pixels behind the pause menu, box " << x0 << "," << y0 << " - " << x1
            << "," << y1;
        EXPECT_TRUE(r.world.find("Player")) << name << ": the rider is found while paused";

        r.world.require("gamemenu").requireComponentNamed("gamemenu").call("resumeride");
        r.seconds(0.05f);
        EXPECT_NEAR(r.bike().speed, speed, 0.05f * speed + 1.0f) << name << ": rides on at the speed it had";
        r.seconds(0.5f);
        EXPECT_GT(r.bike().speed, 0.8f * speed) << name << ": still riding half a second later";
    }
}

// CI has no display: run the picture tests again inside a virtual one.
TEST(PausePicturesUnderXvfb, RunsThePauseTestsWhenThereIsNoDisplay) {
    rerunUnderXvfb("PausePictures.*", "KS_PLAY_TEST_CHILD", "pause picture tests");
}

} // namespace
} // namespace ks::test
