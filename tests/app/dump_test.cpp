/*
 * Builds small worlds in memory, passes them to dumpWorld and checks the JSON that comes back,
 * first for the object list and then for the saved game. No frame is stepped in between, so
 * objects and components are dumped exactly as the setup left them.
 */
#include "app/dump.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace ks::app {
namespace {

TEST(Dump, ListsLiveObjectsWithPositionsComponentsAndTheirFields) {
    World world;
    Object& bike = world.create("mopo");
    bike.setTag("Player");
    bike.transform().setPosition({1.5f, 2.0f, -3.0f});
    Object& wheel = world.create("wheel", &bike.transform());
    wheel.transform().setLocalPosition({0.5f, 0.0f, 0.0f});
    wheel.addComponent<test::Gauge>().setEnabled(false);
    world.create("off").setActive(false);
    world.destroy(world.create("gone"));

    Json doc = dumpWorld(world);
    auto& objects = doc["objects"];
    ASSERT_EQ(objects.size(), 3u) << "the object marked for destruction is left out";
    EXPECT_EQ(objects[0]["name"], "mopo");
    EXPECT_EQ(objects[0]["tag"], "Player");
    EXPECT_EQ(objects[0]["position"], Json::parse("[1.5, 2.0, -3.0]"));
    EXPECT_TRUE(objects[0]["parent"].is_null());
    EXPECT_EQ(objects[1]["parent"], "mopo");
    // The local offset is added to the parent's position: x is 1.5 + 0.5 = 2.0, while y and z stay
    // the parent's.
    EXPECT_EQ(objects[1]["position"], Json::parse("[2.0, 2.0, -3.0]")) << "world position";
    EXPECT_EQ(objects[2]["active"], false);
    EXPECT_EQ(objects[2]["activeInHierarchy"], false);

    auto& gauge = objects[1]["components"][0];
    EXPECT_EQ(gauge["class"], "Gauge");
    EXPECT_EQ(gauge["enabled"], false);
    // speed is still 0.3 because no fixedUpdate has run to add to it.
    EXPECT_EQ(gauge["fields"],
              Json::parse(R"({"count": 3, "speed": 0.3, "lit": true, "label": "rpm", "offset": [1, 2, 3]})"));
}

TEST(Dump, ListsTheSavedGameWithKindsAndPrintsFloatsAsFloats) {
    World world;
    world.prefs().setInt("varit", 1);
    world.prefs().setFloat("0rim2color2", 0.3f);
    world.prefs().setString("myname", "Gamer12");
    world.prefs().setString("broken", "\xff\xfe name");

    Json doc = dumpWorld(world);
    EXPECT_EQ(doc["save"]["varit"], Json::parse(R"({"kind": "int", "value": 1})"));
    EXPECT_EQ(doc["save"]["myname"], Json::parse(R"({"kind": "string", "value": "Gamer12"})"));
    // 0.3f widened to double would print as 0.30000001192092896; the newline in the search makes
    // sure no such digits follow the 0.3.
    std::string text = dumpText(doc);
    EXPECT_NE(text.find("\"value\": 0.3\n"), std::string::npos) << text;
    // Two invalid bytes give two replacement characters, and the valid rest of the string is kept.
    EXPECT_NE(text.find("\"\xef\xbf\xbd\xef\xbf\xbd name\""), std::string::npos)
        << "a string that is not UTF-8 is repaired, not refused";
}

} // namespace
} // namespace ks::app
