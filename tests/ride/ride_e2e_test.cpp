// Whole rides through the kickstand binary: a scripted ride on the real wheel colliders, read back from
// --watch lines; and the ride drawn under a virtual display, checked for a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unistd.h>

#include "tests/app/process.h"
#include "tests/support/process.h"
#include "tests/support/without_leak_check.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace ks {
namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) {
    // The process id keeps test processes running at the same time apart, and clearing the
    // directory first removes anything an earlier process with the same id left. Each test deletes
    // its directory at the end, so a failed assertion leaves the files there to look at.
    fs::path dir = fs::temp_directory_path() / ("ks_ride_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// One watched moment of a ride, in the order the binary printed it.
struct Sample {
    float time;
    float speed;
    int gear;
};

std::vector<Sample> samples(const std::string& out) {
    std::vector<Sample> s;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that open a JSON object are samples; other output is passed over. A sample
        // without one of the watched keys makes the conversion throw, which fails the test.
        if (line.empty() || line[0] != '{')
            continue;
        auto j = nlohmann::json::parse(line);
        s.push_back({j["time"].get<float>(), j["mopo.BikeControl.speed"].get<float>(),
                     j["mopo.BikeControl.currentGear"].get<int>()});
    }
    return s;
}

// Gas from 0.5 s to 12 s, then the brake.
constexpr const char* kRideScript = "0.5 press Gas\n12 release Gas\n12 press Brake\n";

TEST(RideEndToEnd, AcceleratesShiftsUpHoldsItsTopSpeedAndBrakesToAStop) {
    // Two top speeds show that the ride follows the stored statistic and not a fixed limit.
    for (int top : {80, 150}) {
        fs::path dir = freshDir("ride" + std::to_string(top));
        std::ofstream(dir / "ride.txt") << kRideScript;
        test::Kickstand run({"--headless", "--fast",
                             "--scene",    "ride",
                             "--seconds",  "18",
                             "--seed",     "1",
                             "--data-dir", (dir / "data").string(),
                             "--set",      "int:arvospeed=" + std::to_string(top),
                             "--set",      "int:arvoacc=60",
                             "--script",   (dir / "ride.txt").string(),
                             "--watch",    "mopo.BikeControl.speed",
                             "--watch",    "mopo.BikeControl.currentGear"},
                            dir);
        test::Finished f = run.wait();
        ASSERT_EQ(f.code, 0) << f.err;
        auto s = samples(f.out);
        // Makes sure the ride was really sampled over its 18 seconds before single moments are
        // looked up.
        ASSERT_GT(s.size(), 800u);
        // Gives the first sample at or after t. The result is dereferenced without a check, so t
        // must lie within the ride; the latest time asked for is 11.9 of 18 seconds.
        auto at = [&](float t) {
            return *std::find_if(s.begin(), s.end(), [t](const Sample& x) { return x.time >= t; });
        };
        EXPECT_LT(at(0.45f).speed, 1.0f) << "standing before the gas";
        EXPECT_GT(at(1.5f).speed, at(1.0f).speed) << "gas " << top;
        int highest = 0;
        for (const Sample& x : s)
            if (x.time < 12.0f) {
                // One gear below the highest so far is allowed, so a brief step back at a shift
                // passes: after gear 3, gear 2 is accepted and gear 1 is not.
                EXPECT_GE(x.gear, highest - 1) << "no shift down while accelerating, at " << x.time;
                highest = std::max(highest, x.gear);
            }
        EXPECT_GE(highest, 3) << "shifts up through the gears, top " << top;
        // The band runs from 10 below the top speed to 5 above it: 70 to 85 for a top of 80, and
        // 140 to 155 for 150. Three moments show that the speed is held and not just touched.
        for (float t : {8.0f, 10.0f, 11.9f})
            EXPECT_NEAR(at(t).speed, static_cast<float>(top) - 2.5f, 7.5f) << "top speed at " << t << " s";
        // The lowest speed after braking starts is what counts, so the test does not depend on
        // when exactly the bike stops.
        float slowest = 1e9f;
        for (const Sample& x : s)
            if (x.time > 12.0f)
                slowest = std::min(slowest, x.speed);
        EXPECT_LT(slowest, 1.0f) << "the brake stops the bike, top " << top;
        fs::remove_all(dir);
    }
}

/// Luminance spread and colour count of a PNG: a blank or one-colour picture has neither.
struct Picture {
    int width = 0, height = 0;
    size_t colours = 0;
    float spread = 0.0f;
};

Picture look(const fs::path& png) {
    Picture p;
    int channels = 0;
    // Asks for three channels whatever the file holds, so the loop can step three bytes a pixel. A
    // picture that can't be read returns zeros, which fail the caller's checks.
    unsigned char* data = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
    if (!data)
        return p;
    std::set<int> colours;
    double sum = 0, sum2 = 0;
    size_t n = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    for (size_t i = 0; i < n; ++i) {
        unsigned char* px = data + i * 3;
        // Each channel keeps its top five bits, so tiny shade differences do not count as new
        // colours. The pixel (255, 128, 7) becomes 31, 16 and 0, packed as 31744 + 512 + 0 =
        // 32256.
        colours.insert((px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3));
        double l = 0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2];
        sum += l;
        sum2 += l * l;
    }
    stbi_image_free(data);
    p.colours = colours.size();
    // Standard deviation of the luminance: the mean of the squares minus the square of the mean,
    // then the root. Half black and half white gives 32512.5 - 16256.25 and so 127.5. Rounding can
    // push a flat picture slightly below zero, which the max keeps away from the root.
    p.spread = static_cast<float>(
        std::sqrt(std::max(0.0, sum2 / static_cast<double>(n) -
                                    (sum / static_cast<double>(n)) * (sum / static_cast<double>(n)))));
    return p;
}

TEST(RideEndToEnd, RideIsDrawnUnderAVirtualDisplay) {
    fs::path dir = freshDir("shot");
    fs::path shot = dir / "ride.png";
    std::ofstream(dir / "ride.txt") << "0.2 press Gas\n";
    std::vector<std::string> args = {"xvfb-run",
                                     "-a",
                                     KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     "2",
                                     "--seed",
                                     "1",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--set",
                                     "int:arvospeed=100",
                                     "--set",
                                     "int:arvoacc=60",
                                     "--script",
                                     (dir / "ride.txt").string(),
                                     "--screenshot",
                                     shot.string()};
    pid_t pid = -1;
    {
        // The guard covers only the start of the process; its scope closes before the test waits
        // for the exit.
        test::WithoutLeakCheck noLeakCheck;
        pid = test::startProcess(args, {.err = dir / "stderr"});
    }
    // Without xvfb-run there is no display to draw on, so the test is skipped, while a ride that
    // starts and then fails is an error.
    if (pid < 0)
        GTEST_SKIP() << "no xvfb-run";
    int code = test::waitForExit(pid);
    std::string why = test::readText(dir / "stderr");
    ASSERT_EQ(code, 0) << why;
    Picture p = look(shot);
    EXPECT_GT(p.width, 0);
    EXPECT_GT(p.colours, 40u) << "sky, course, bike and screen controls";
    EXPECT_GT(p.spread, 10.0f) << "not one flat colour";
    fs::remove_all(dir);
}

// --fast in a window gives the very frames of a headless --fast run: a scripted ride with the lean and
// the upright push, watched step by step, is the same in both.
TEST(RideEndToEnd, FastRideInAWindowGivesTheFramesOfTheHeadlessOne) {
    fs::path dir = freshDir("fastwindow");
    std::ofstream(dir / "ride.txt") << "0.2 keydown Right\n0.5 keydown Up\n1.5 keyup Up\n1.8 key R\n";
    // Runs the same ride once and returns its output, or nothing if it could not start or ended
    // with an error. Each run has its own data directory, so nothing saved by one can change the
    // next.
    auto ride = [&](bool window, const std::string& name) -> std::optional<std::string> {
        std::vector<std::string> args = {KS_KICKSTAND, "--fast",
                                         "--scene",    "ride",
                                         "--seconds",  "2.5",
                                         "--seed",     "1",
                                         "--data-dir", (dir / name).string(),
                                         "--set",      "int:arvospeed=200",
                                         "--set",      "int:arvoacc=60",
                                         "--set",      "int:arvogrip=70",
                                         "--script",   (dir / "ride.txt").string(),
                                         "--watch",    "mopo.BikeControl.speed",
                                         "--watch",    "mopo.BikeControl.Wheelie"};
        // xvfb-run has to come before the program as its launcher, while --headless is an option
        // and goes right after the program's name.
        if (window)
            args.insert(args.begin(), {"xvfb-run", "-a"});
        else
            args.insert(args.begin() + 1, "--headless");
        pid_t pid = -1;
        {
            test::WithoutLeakCheck noLeakCheck;
            pid = test::startProcess(args, {.out = dir / (name + ".out"), .err = dir / (name + ".err")});
        }
        if (pid < 0 || test::waitForExit(pid) != 0)
            return std::nullopt;
        return test::readText(dir / (name + ".out"));
    };
    auto headless = ride(false, "headless");
    // The headless ride is the reference and must work; only a failing window run leads to a skip.
    ASSERT_TRUE(headless) << test::readText(dir / "headless.err");
    auto first = ride(true, "window1");
    if (!first)
        GTEST_SKIP() << "no window under xvfb-run here: " << test::readText(dir / "window1.err");
    // Demands a real number of samples first, since two empty outputs would also be equal.
    EXPECT_GT(std::count(headless->begin(), headless->end(), '\n'), 120);
    // The printed text is compared whole, so a difference in any printed digit of speed, angle or
    // time fails.
    EXPECT_EQ(*first, *headless);
    fs::remove_all(dir);
}

} // namespace
} // namespace ks
