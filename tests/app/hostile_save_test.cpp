// Rides both scenes on saves whose every key holds an extreme value: no undefined behaviour (the
// sanitizer build aborts on any), no failure in the log, and the values the ride writes back stay sane.
#include <gtest/gtest.h>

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

int intOf(const test::Played& r, const std::string& key) {
    auto it = r.save.find(key);
    auto* v = it == r.save.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
}

TEST(HostileSave, BothScenesRideEveryBikeOnExtremeValuesWithoutAFailure) {
    const auto extremes = test::extremes();
    for (size_t round = 0; round < extremes.size(); ++round) {
        const test::Extremes& v = extremes[round];
        SCOPED_TRACE(v.label);
        std::vector<SaveEntry> save = test::hostileSave(v);
        for (int bike = -1; bike < kBikeCount; ++bike) {
            // Bike -1: "mopo" keeps the extreme value too; each bike rides one of the rounds.
            if (bike >= 0 && static_cast<size_t>(bike) % extremes.size() != round)
                continue;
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
                test::Played r = test::play(scene, sets, kBusyRide, 3.0f, 11, dir.path());
                EXPECT_EQ(r.code, 0) << r.err;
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
