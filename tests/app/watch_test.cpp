/*
 * Checks that parseWatchPath splits a text into object, component and field, and that WatchSystem
 * prints those fields as one JSON line per fixed step. The second test adds the system to a world
 * with the probe scene, runs one frame and parses the printed lines back. Paths that lead to no
 * value must show up as null instead of dropping out.
 */
#include "app/watch.h"

#include <gtest/gtest.h>
#include <sstream>

#include "app/json_value.h"
#include "fixture.h"

namespace ks::app {
namespace {

// Cutting from the right leaves any further dots to the object, so v1.2.Gauge.count names the
// object v1.2.
TEST(WatchPath, SplitsAtTheLastTwoDots) {
    struct Case {
        std::string text;
        std::string object, component, field;
    } cases[] = {
        {"probe.Gauge.speed", "probe", "Gauge", "speed"},
        {"Main Camera.BikeCamera.height", "Main Camera", "BikeCamera", "height"},
        {"v1.2.Gauge.count", "v1.2", "Gauge", "count"},
    };
    for (const Case& c : cases) {
        auto p = parseWatchPath(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->text, c.text);
        EXPECT_EQ(p->object, c.object);
        EXPECT_EQ(p->component, c.component);
        EXPECT_EQ(p->field, c.field);
    }
    // Two dots are not enough: each of the three parts must also hold some text.
    for (const char* bad :
         {"", "probe", "probe.Gauge", ".Gauge.speed", "probe..speed", "probe.Gauge.", "..."})
        EXPECT_FALSE(parseWatchPath(bad)) << bad;
}

TEST(WatchSystem, PrintsOneLinePerFixedStepWithNullForWhatIsNotThere) {
    World world;
    test::registerProbeScenes(world);
    std::ostringstream out;
    std::vector<WatchPath> paths;
    for (const char* p : {"probe.Gauge.speed", "probe.Gauge.offset", "probe.Gauge.label",
                          "probe.Gauge.nothing", "probe.Nobody.speed", "nobody.Gauge.speed",
                          "hidden.ButtonProbe.calls", "button.Transform.position", "button.Transform.scale"})
        paths.push_back(*parseWatchPath(p));
    world.addSystem(std::make_unique<WatchSystem>(paths, out));
    world.loadSceneNow(0);
    world.require("button").transform().setPosition(Vec3(4, 5, 6));

    // With steps of 0.02 s, 0.05 s holds two and leaves 0.01 s over, hence the times 0.02 and
    // 0.04.
    world.frame(0.05f); // two fixed steps
    std::istringstream lines(out.str());
    std::vector<Json> seen;
    for (std::string line; std::getline(lines, line);)
        seen.push_back(Json::parse(line));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["frame"], 1);
    EXPECT_EQ(seen[0]["time"].get<float>(), 0.02f);
    EXPECT_EQ(seen[1]["time"].get<float>(), 0.04f);
    // The speed grows by 1 per step. The sums are written out in float, so they round as the field
    // does and can be compared exactly.
    EXPECT_EQ(seen[0]["probe.Gauge.speed"].get<float>(), 0.3f + 1.0f) << "the value after the step's hooks";
    EXPECT_EQ(seen[1]["probe.Gauge.speed"].get<float>(), 0.3f + 1.0f + 1.0f);
    EXPECT_EQ(seen[0]["probe.Gauge.offset"], Json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(seen[0]["probe.Gauge.label"], "rpm");
    EXPECT_EQ(seen[0]["button.Transform.position"], Json::parse("[4.0, 5.0, 6.0]"))
        << "any object's world position";
    // The paths break off at different points: an unknown field, an unknown component, an unknown
    // object, and fields that yield no value here.
    for (const char* missing : {"probe.Gauge.nothing", "probe.Nobody.speed", "nobody.Gauge.speed",
                                "hidden.ButtonProbe.calls", "button.Transform.scale"})
        EXPECT_TRUE(seen[0][missing].is_null()) << missing;
}

} // namespace
} // namespace ks::app
