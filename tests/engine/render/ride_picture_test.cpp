// The ride scene as the game draws it at 1280 x 720 (a hidden window, the systems of a run): what a change
// to the renderer must never lose shows where it belongs. The bike, the rider and the shadow under the bike
// are found by hiding each and seeing their part of the picture change; the HUD's pedals by their colours.
// Run under xvfb-run by the GL suite's re-run when there is no display.
#include <gtest/gtest.h>

#include <sstream>

#include "app/systems.h"
#include "content/content.h"
#include "content/data/ride_names.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/shared_window.h"

namespace ks {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

Vec3 pixelAt(const Texture& t, int x, int y) {
    x = std::clamp(x, 0, t.width - 1);
    y = std::clamp(y, 0, t.height - 1);
    const std::uint8_t* p =
        &t.pixels[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4];
    return Vec3(p[0], p[1], p[2]) / 255.0f;
}

/// A square of pixels around a point of the screen.
struct Box {
    Vec2 centre;
    int half;
};

float brightness(const Texture& t, const Box& b) {
    float sum = 0.0f;
    int n = 0;
    for (int y = -b.half; y <= b.half; ++y)
        for (int x = -b.half; x <= b.half; ++x, ++n) {
            Vec3 p = pixelAt(t, static_cast<int>(b.centre.x) + x, static_cast<int>(b.centre.y) + y);
            sum += (p.r + p.g + p.b) / 3.0f;
        }
    return sum / static_cast<float>(n);
}

/// Share of the box's pixels that differ clearly between two pictures.
float changed(const Texture& a, const Texture& b, const Box& box) {
    int differ = 0, n = 0;
    for (int y = -box.half; y <= box.half; ++y)
        for (int x = -box.half; x <= box.half; ++x, ++n) {
            int px = static_cast<int>(box.centre.x) + x, py = static_cast<int>(box.centre.y) + y;
            Vec3 d = glm::abs(pixelAt(a, px, py) - pixelAt(b, px, py));
            differ += std::max({d.r, d.g, d.b}) > 0.1f ? 1 : 0;
        }
    return static_cast<float>(differ) / static_cast<float>(n);
}

class RidePicture : public test::SharedWindowTest<RidePicture> {
public:
    static WindowOptions windowOptions() { return {kWidth, kHeight, "ride picture", false, false}; }

protected:
    void SetUp() override {
        SharedWindowTest::SetUp();
        if (IsSkipped())
            return;
        world_ = std::make_unique<World>();
        content::registerAll(*world_);
        app::Options options;
        options.headless = true;
        app::Backends backends;
        auto renderer = std::make_unique<GlRenderer>(window());
        renderer_ = renderer.get();
        backends.renderer = std::move(renderer);
        app::installSystems(*world_, options, std::move(backends), watch_);
        world_->prefs().setInt("arvospeed", 100);
        world_->prefs().setInt("arvoacc", 60);
        world_->random().seed(1);
        // By name, as `--scene ride` starts it.
        world_->loadSceneNow(world_->sceneIndexOf("ride"));
        // Past the loading screen: the bike released on the start line and settled on its wheels.
        world_->advance(2.5f);
    }
    void TearDown() override { world_.reset(); }

    World& world() { return *world_; }
    Texture draw() {
        world_->frame(1.0f / 60.0f);
        return renderer_->readFrame();
    }
    Vec2 onScreen(Vec3 at) const {
        return Vec2(world_->findWithTag("MainCamera")->requireComponent<Camera>().worldToScreenPoint(at));
    }
    Vec2 onScreen(std::string_view object) const {
        return onScreen(world_->require(object).transform().position());
    }
    Vec3 controlColour(const Texture& t, std::string_view name) const {
        Vec2 centre = world_->require(name).requireComponent<RectTransform>().screenRect().origin;
        return pixelAt(t, static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

private:
    std::unique_ptr<World> world_;
    GlRenderer* renderer_ = nullptr;
    std::ostringstream watch_;
};

TEST_F(RidePicture, TheBikeAndTheRiderShowWhereTheyAre) {
    struct Case {
        const char* object;
        int half;
    };
    for (Case c : {Case{"mopo", 30}, Case{"helmet", 4}, Case{"torso", 6}}) {
        SCOPED_TRACE(c.object);
        Box box{onScreen(c.object), c.half};
        Texture shown = draw();
        Object& o = world().require(c.object);
        o.setActive(false);
        Texture hidden = draw();
        o.setActive(true);
        EXPECT_GT(changed(shown, hidden, box), 0.3f) << "the picture around it is its own";
    }
}

TEST_F(RidePicture, TheBikeCastsItsShadowOnTheRoadBelowIt) {
    Light& sun = world().require("Directional Light").requireComponent<Light>();
    Vec3 bike = world().require("mopo").transform().position();
    // The road surface under the bike, between its wheels, and a stretch of open road well ahead of it.
    Box under{onScreen(Vec3(bike.x, 0.0f, 0.0f)), 6};
    Box open{onScreen(Vec3(bike.x + 12.0f, 0.0f, 0.0f)), 6};
    Texture shadowed = draw();
    sun.shadows = ShadowType::None;
    Texture unshadowed = draw();
    EXPECT_LT(brightness(shadowed, under), 0.8f * brightness(unshadowed, under))
        << "the shadow darkens the road";
    EXPECT_NEAR(brightness(shadowed, open), brightness(unshadowed, open), 0.01f) << "the open road is in sun";
}

TEST_F(RidePicture, TheHudShowsThePedals) {
    Texture t = draw();
    Vec3 gas = controlColour(t, content::names::kGas), brake = controlColour(t, content::names::kBrake);
    EXPECT_GT(gas.g, gas.r + 0.2f) << "the green gas pedal";
    EXPECT_GT(gas.g, gas.b + 0.2f);
    EXPECT_GT(brake.r, brake.g + 0.2f) << "the red brake pedal";
    EXPECT_GT(brake.r, brake.b + 0.2f);
}

} // namespace
} // namespace ks
