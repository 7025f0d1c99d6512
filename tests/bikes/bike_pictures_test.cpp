// Each of the 18 bike models drawn side-on by the GL renderer into a hidden window: every model shows
// up and no two look alike. Without a display the last test runs these again under xvfb-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/content.h"
#include "content/data/bikes.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "game/bike/BikeControl.h"

extern char** environ;

namespace ks {
namespace {

constexpr int kWidth = 160, kHeight = 100;
const Vec4 kBackground(0.2f, 0.3f, 0.5f, 1);

class BikePictures : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        std::string why;
        if (displayAvailable(why))
            window_ = Window::open({kWidth, kHeight, "bike pictures", false, false}, why);
        if (!window_)
            skipReason_ = why;
    }
    static void TearDownTestSuite() { window_.reset(); }

protected:
    void SetUp() override {
        if (!window_)
            GTEST_SKIP() << skipReason_;
    }

    /// Model `index` side-on as the ride camera sees it, pointing to the right, on a plain background.
    Texture picture(int index) {
        World world;
        auto& renderer = world.addSystem(std::make_unique<GlRenderer>(*window_));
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

private:
    static inline std::unique_ptr<Window> window_;
    static inline std::string skipReason_;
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
    std::string why;
    if (std::getenv("KS_BIKES_TEST_CHILD") || displayAvailable(why))
        GTEST_SKIP() << "a display is present: the picture tests ran directly";
    auto log =
        std::filesystem::temp_directory_path() / ("ks_bikes_xvfb_" + std::to_string(getpid()) + ".txt");
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {"xvfb-run", "-a", self, "--gtest_filter=BikePictures.*"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("KS_BIKES_TEST_CHILD", "1", 1);
    // The GL stack's system libraries keep buffers at exit, unsymbolised: the leak check of a sanitizer
    // build is left to the runs without a display.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "xvfb-run", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    unsetenv("KS_BIKES_TEST_CHILD");
    unsetenv("LSAN_OPTIONS");
    if (spawned != 0)
        GTEST_SKIP() << "no display and no xvfb-run";
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
    EXPECT_NE(output.find("PASSED"), std::string::npos) << output;
}

} // namespace
} // namespace ks
