// Rides both scenes on saves whose every key holds an extreme value: no undefined behaviour (the
// sanitizer build aborts on any), no failure in the log, and the values the ride writes back stay sane.
#include <gtest/gtest.h>
#include <sstream>

#include "app/run.h"
#include "fixture.h"
#include "hostile_save.h"
#include "tests/support/log_capture.h"

namespace ks::app {
namespace {

// Every control of the ride, with the camera clicked past its last view and a pause in the middle.
constexpr const char* kBusyRide = R"(0 press Gas
0 keydown Up
0.2 click camerabutton
0.4 click plusgear
0.6 press nitrobutton
0.8 click camerabutton
1.1 click camerabutton
1.3 release nitrobutton
1.5 keyup Up
1.6 click restbutton
1.8 click pausebutton
2.0 click resumebutton
2.2 press Brake
2.4 release Brake
2.5 key Escape
2.7 key Escape
)";

struct Ride {
    int code = -1;
    std::map<std::string, PrefValue> save;
};

Ride ride(const std::string& scene, std::vector<SaveEntry> sets, const std::filesystem::path& dir) {
    test::writeFile(dir / "busy.script", kBusyRide);
    Options options;
    options.headless = true;
    options.scene = scene;
    options.seconds = 3.0f;
    options.seed = 11;
    options.script = (dir / "busy.script").string();
    options.dataDir = dir / scene;
    options.sets = std::move(sets);
    std::ostringstream out, err;
    Run run(options, out, err);
    Ride r;
    if ((r.code = run.start({})) != 0) {
        ADD_FAILURE() << err.str();
        return r;
    }
    while (run.running())
        run.frame(1.0f / 60.0f);
    r.save = run.world().prefs().entries();
    r.code = run.finish();
    return r;
}

int intOf(const Ride& r, const std::string& key) {
    auto it = r.save.find(key);
    auto* v = it == r.save.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
}

TEST(HostileSave, BothScenesRideEveryBikeOnExtremeValuesWithoutAFailure) {
    for (const test::Extremes& v : test::extremes()) {
        SCOPED_TRACE(v.label);
        std::vector<SaveEntry> save = test::hostileSave(v);
        for (int bike = -1; bike < kBikeCount; ++bike) {
            // Bike -1: "mopo" keeps the extreme value too.
            SCOPED_TRACE("bike " + std::to_string(bike));
            std::vector<SaveEntry> sets = save;
            if (bike >= 0)
                sets.push_back({"mopo", std::int32_t(bike)});
            for (const char* scene : {"ride", "garage"}) {
                if (bike >= 0 && std::string(scene) == "garage")
                    continue; // the garage does not depend on the bike
                SCOPED_TRACE(scene);
                test::TempDir dir;
                test::LogCapture log;
                Ride r = ride(scene, sets, dir.path());
                EXPECT_EQ(r.code, 0);
                for (const std::string& line : log.errors())
                    ADD_FAILURE() << "error logged: " << line;
                // What the ride adds to stays within the int range; it never wraps round.
                if (v.i == std::numeric_limits<std::int32_t>::max()) {
                    EXPECT_EQ(intOf(r, "coins"), v.i);
                    EXPECT_EQ(intOf(r, "taillight"), v.i);
                }
                int view = intOf(r, "Switch");
                EXPECT_TRUE(view == v.i || (view >= 0 && view <= 8)) << "camera view " << view;
            }
        }
    }
}

} // namespace
} // namespace ks::app
