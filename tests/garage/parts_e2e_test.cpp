// The parts shop and the bike trade through the kickstand binary: a player with coins buys a locked
// bike, fits the third exhaust and the carbon front rim, looks at a fairing without buying it, leaves
// the menu and rides the bike with those parts; then sells it back for its price.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/dumped_run.h"
#include "tests/support/process.h"
#include "tests/support/without_leak_check.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace ks {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::component;
using test::DumpedRun;
using test::freshDir;

// Bike 3 is the third to the right of the first moped; slot 9 the exhaust, slot 1 the front rim,
// slot 17 the fairing. Each variant is offered once the one below it is paid for. The last two
// lines tap the parts menu's close button where it stands on the 1280 x 720 screen.
constexpr const char* kShopping = R"(0.5 click nextbutton
0.7 click nextbutton
0.9 click nextbutton
1.3 click selectglobalmopo
1.6 click openpartsmenu
1.8 click slotbutton9
1.9 click buyparts2
2.0 click savepartsbutton
2.1 click buyparts3
2.2 click savepartsbutton
2.4 click slotbutton1
2.5 click buyparts2
2.6 click savepartsbutton
2.7 click buyparts3
2.8 click savepartsbutton
2.9 click buyparts4
3.0 click savepartsbutton
3.1 click buyparts5
3.2 click savepartsbutton
3.4 click slotbutton17
3.5 click buyparts2
3.8 touch 1242 372
3.85 untouch
)";

/// The child of `holder` that is switched on, or -1.
int shownVariant(const DumpedRun& run, const std::string& holder) {
    int index = 0;
    for (const Json* o : run.childrenOf(holder)) {
        if ((*o)["active"].get<bool>())
            return index;
        ++index;
    }
    return -1;
}

/// Runs the binary under a virtual display, writing a screenshot; skips without xvfb-run.
struct ShotRun {
    int code = -1;
    DumpedRun doc;
    bool ran = false;
};

ShotRun shotRun(const fs::path& dir, const std::string& name, std::vector<std::string> args) {
    std::vector<std::string> argv = {
        "xvfb-run", "-a", KS_KICKSTAND, "--fast", "--dump", "--screenshot", (dir / (name + ".png")).string()};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = -1;
    {
        test::WithoutLeakCheck noLeakCheck;
        pid = test::startProcess(argv, {.out = dir / (name + ".out"), .err = dir / (name + ".err")});
    }
    ShotRun r;
    if (pid < 0)
        return r;
    r.ran = true;
    r.code = test::waitForExit(pid);
    r.doc = test::readRun({.code = r.code, .out = test::readText(dir / (name + ".out")), .err = {}});
    return r;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    explicit Picture(const fs::path& file) {
        int channels = 0;
        unsigned char* p = stbi_load(file.c_str(), &w, &h, &channels, 3);
        if (p)
            px.assign(p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
        stbi_image_free(p);
    }
    /// Pixels of the rect (from the top-left) whose colour differs from `other`'s by more than 30.
    int differing(const Picture& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x)) *
                                3;
                int d = std::abs(px[i] - other.px[i]) + std::abs(px[i + 1] - other.px[i + 1]) +
                        std::abs(px[i + 2] - other.px[i + 2]);
                n += d > 30;
            }
        return n;
    }
};

TEST(PartsEndToEnd, ABoughtBikeRidesWithItsPartsAndSellsForItsWorth) {
    fs::path dir = freshDir("garage_parts");
    std::string data = (dir / "data").string();
    std::ofstream(dir / "shop.txt") << kShopping;
    ShotRun shop =
        shotRun(dir, "shop",
                {"--seconds", "4.3", "--seed", "5", "--data-dir", data, "--set", "int:coins=30000", "--set",
                 "int:newplayergarages=1", "--set", "int:varit=1", "--script", (dir / "shop.txt").string()});
    if (!shop.ran)
        GTEST_SKIP() << "no xvfb-run";
    ASSERT_EQ(shop.code, 0) << test::readText(dir / "shop.err");
    const DumpedRun& g = shop.doc;
    EXPECT_EQ(g.savedInt("unlocked3", 0), 1);
    EXPECT_EQ(g.savedInt("coins", 0), 30000 - 25000);
    EXPECT_EQ(g.savedInt("paidmoped", 0), 1);
    EXPECT_EQ(g.savedInt("mopo", 0), 3);
    EXPECT_EQ(g.savedInt("3parts9", 0), 3);
    EXPECT_EQ(g.savedInt("3parts1", 0), 5);
    EXPECT_EQ(g.savedInt("3parts17", 0), 0) << "the fairing was only looked at";
    EXPECT_EQ(shownVariant(g, "parts9"), 2);
    EXPECT_EQ(shownVariant(g, "parts1"), 4);
    EXPECT_EQ(shownVariant(g, "parts17"), 0) << "closing the menu put the stock fairing back";

    // The ride on the fitted bike, and the same ride on the bike with stock parts.
    std::ofstream(dir / "ride.txt") << "0.8 click gotoplay\n";
    std::vector<std::string> ride = {"--seconds", "4",        "--seed",
                                     "4",         "--script", (dir / "ride.txt").string()};
    auto with = [&](std::vector<std::string> a, std::vector<std::string> more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    ShotRun fitted = shotRun(dir, "fitted", with(ride, {"--data-dir", data}));
    ShotRun stock =
        shotRun(dir, "stock",
                // Past the league's first weather too, as the fitted save is: the garage then draws the
                // same random numbers, and the ride's sky comes out the same.
                with(ride, {"--data-dir", (dir / "stockdata").string(), "--set", "int:newplayergarages=1",
                            "--set", "int:varit=1", "--set", "int:mopo=3", "--set", "int:unlocked3=1",
                            "--set", "int:pelattu22=1"}));
    ASSERT_EQ(fitted.code, 0) << test::readText(dir / "fitted.err");
    ASSERT_EQ(stock.code, 0) << test::readText(dir / "stock.err");
    ASSERT_EQ(fitted.doc.document["scene"], 1);
    EXPECT_EQ(shownVariant(fitted.doc, "putkenpaikka"), 2) << "the ride's exhaust holder";
    EXPECT_EQ(shownVariant(fitted.doc, "parts1"), 4);
    EXPECT_EQ(shownVariant(stock.doc, "putkenpaikka"), 0);
    EXPECT_EQ(shownVariant(stock.doc, "parts1"), 0);
    Picture a(dir / "fitted.png"), b(dir / "stock.png");
    ASSERT_FALSE(a.px.empty());
    ASSERT_EQ(a.w, b.w);
    ASSERT_EQ(a.h, b.h);
    // Around the bike (left of the middle, on the road) the pictures differ; the sky above does not.
    int bike = a.differing(b, a.w / 4, a.h * 38 / 100, a.w * 42 / 100, a.h * 62 / 100);
    EXPECT_GT(bike, 150);
    EXPECT_LT(a.differing(b, a.w * 60 / 100, 0, a.w * 80 / 100, a.h / 10), 20);

    // Back in the garage on the bought bike: sell it. R(25000 / 1.7) + 3 x (2 + 4) x 200 + 1000.
    std::ofstream(dir / "sell.txt") << "0.8 click opensellmenu\n1.2 click sellnowbutton\n";
    ShotRun sale = shotRun(
        dir, "sale",
        {"--seconds", "2", "--seed", "5", "--data-dir", data, "--script", (dir / "sell.txt").string()});
    ASSERT_EQ(sale.code, 0) << test::readText(dir / "sale.err");
    const DumpedRun& s = sale.doc;
    EXPECT_EQ(s.savedInt("coins", 0), 5000 + 14706 + 3600 + 1000);
    EXPECT_EQ(s.savedInt("unlocked3", 0), 0);
    EXPECT_EQ(s.savedInt("mopo", 0), 0);
    EXPECT_EQ(s.savedInt("3parts1", 0), 1);
    EXPECT_EQ(s.savedInt("3partspaid15", 0), 0);
    const Json* shower = s.object("coinshower");
    ASSERT_NE(shower, nullptr);
    EXPECT_TRUE((*shower)["active"].get<bool>()) << "the coin shower plays after the sale";
    const Json* shown = s.object("mopo33");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ((*component(*shown, "rendertiedot"))["fields"]["mopo"], 2) << "the bike below the sold one";
    fs::remove_all(dir);
}

} // namespace
} // namespace ks
