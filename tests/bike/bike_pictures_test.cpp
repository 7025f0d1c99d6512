// Each of the 18 bike models drawn side-on by the GL renderer into a hidden window: every model shows
// up and no two look alike. Without a display the last test runs these again under xvfb-run.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "content/data/bikes.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "game/bike/drive/BikeControl.h"
#include "tests/support/shared_window.h"
#include "tests/support/under_xvfb.h"

namespace ks {
namespace {

constexpr int kWidth = 160, kHeight = 100;
const Vec4 kBackground(0.2f, 0.3f, 0.5f, 1);

class BikePictures : public test::SharedWindowTest<BikePictures> {
public:
    static WindowOptions windowOptions() { return {kWidth, kHeight, "bike pictures", false, false}; }

protected:
    /// Model `index` side-on as the ride camera sees it, pointing to the right, on a plain background.
    Texture picture(int index) {
        World world;
        auto& renderer = world.addSystem(std::make_unique<GlRenderer>(window()));
        content::registerAll(world);
        Object& eye = world.create("Main Camera");
        eye.transform().setPosition(Vec3(0.2f, 0.7f, -3.4f));
        auto& camera = eye.addComponent<Camera>();
        camera.clear = ClearMode::Colour;
        camera.background = kBackground;
        camera.fieldOfView = 50.0f;
        Object& sun = world.create("sun");
        sun.transform().setLocalEulerAngles(Vec3(40, -30, 0));
        sun.addComponent<Light>();
        Object& bike = world.instantiate(content::bikeModels()[static_cast<size_t>(index)].resource);
        bike.transform().setPosition(Vec3(0, 0.9f, 0));
        bike.transform().setLocalEulerAngles(Vec3(0, 90, 0));
        // Only the look is drawn here: the drive model stays asleep outside a ride.
        bike.requireComponent<BikeControl>().setEnabled(false);
        world.frame(1.0f / 60.0f);
        return renderer.readFrame();
    }
};

bool isBackground(const Texture& t, size_t pixel) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(t.pixels[pixel * 4 + static_cast<size_t>(c)] / 255.0f - kBackground[c]) > 0.03f)
            return false;
    return true;
}

/// Share of the pixels where two pictures differ by more than a little.
float difference(const Texture& a, const Texture& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c)
            d += std::abs(static_cast<int>(a.pixels[i + c]) - static_cast<int>(b.pixels[i + c]));
        differing += d > 24 ? 1 : 0;
    }
    return static_cast<float>(differing) / static_cast<float>(a.pixels.size() / 4);
}

TEST_F(BikePictures, EveryModelShowsAndLooksLikeNoOther) {
    const size_t n = content::bikeModels().size();
    std::vector<Texture> pictures;
    for (size_t i = 0; i < n; ++i) {
        pictures.push_back(picture(static_cast<int>(i)));
        const Texture& t = pictures.back();
        ASSERT_EQ(t.width, kWidth);
        size_t drawn = 0;
        for (size_t p = 0; p < t.pixels.size() / 4; ++p)
            drawn += isBackground(t, p) ? 0 : 1;
        // A bike fills a good part of the view but not all of it.
        float share = static_cast<float>(drawn) / static_cast<float>(kWidth * kHeight);
        EXPECT_GT(share, 0.05f) << content::bikeModels()[i].resource << " shows";
        EXPECT_LT(share, 0.8f) << content::bikeModels()[i].resource << " fits the view";
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            EXPECT_GT(difference(pictures[i], pictures[j]), 0.01f)
                << content::bikeModels()[i].resource << " and " << content::bikeModels()[j].resource;
}

// CI has no display: run this binary's picture tests again inside a virtual one.
TEST(BikePicturesUnderXvfb, RunsThePictureTestsWhenThereIsNoDisplay) {
    test::rerunUnderXvfb("BikePictures.*", "KS_BIKES_TEST_CHILD", "picture tests");
}

} // namespace
} // namespace ks
