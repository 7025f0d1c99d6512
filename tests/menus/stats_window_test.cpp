// The player's statistics window: its nine texts from the saved game.
#include <gtest/gtest.h>

#include "game/menus/showoptions2.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The case's keys run last, so they can override the two settings made here. They are held by
// reference, and a lambda written in the call dies with that statement, so the function has to run
// during construction.
struct Stats : GarageScene {
    explicit Stats(const std::function<void(PreferenceStore&)>& keys)
        : GarageScene([&](PreferenceStore& p) {
              p.setInt("varit", 1);
              p.setInt("newplayergarages", 1);
              keys(p);
          }) {}
    void open() { click("mystatsbutton"); }
};

} // namespace

TEST(StatsWindowTest, TheNineTextsOfTheSavedRecords) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> keys;
        // Pairs of object name and expected text; objects not listed are not checked. The names
        // can mislead: "total wheelie" shows the wins and "total wins" the win ratio.
        std::vector<std::pair<const char*, const char*>> texts;
    };
    const std::vector<Case> cases = {
        {"fresh save",
         [](PreferenceStore& p) {
             // A best time of 666 means no time yet and prints as a dash, while 665.99 in the next
             // case is still a real time. Records of zero leave the number out, so two spaces
             // remain before the unit.
             p.setFloat("reaction", 1.0f);
             for (const char* t : {"besttime1", "besttime4", "besttime8"})
                 p.setFloat(t, 666.0f);
         },
         {{"wheelie record", "Wheelie record:  M."},
          {"max wheeliespeed", "Max wheelie speed:  Km/h"},
          {"speed record", "Max speed:  Km/h"},
          {"reaction record", "Reaction record: 1 s."},
          {"time record3", "Best  mile: -"},
          {"time record", "Best 1/4 mile: -"},
          {"time record2", "Best 1/8 mile: -"},
          {"total wheelie", "Total Wins: 0"},
          {"total wins", "Win ratio: -"}}},
        {"a career",
         [](PreferenceStore& p) {
             // Metres are rounded to whole numbers, 123.5 to 124. Times keep at most two decimals
             // without padding: 31.257 gives 31.26, but 12.5 stays 12.5.
             p.setFloat("myrecord", 123.5f);
             p.setInt("fastest", 88);
             p.setInt("maxspeed", 241);
             p.setFloat("reaction", 0.456f);
             p.setFloat("besttime1", 31.257f);
             p.setFloat("besttime4", 12.5f);
             p.setFloat("besttime8", 665.99f);
             p.setInt("totalwins", 3);
             // 3 wins in 9 plays give 33.3 %. Without plays the ratio is a dash, which avoids
             // dividing by zero; with 5 plays and no wins the number is blank but the percent sign
             // stays.
             p.setInt("totalplays", 9);
         },
         {{"wheelie record", "Wheelie record: 124 M."},
          {"max wheeliespeed", "Max wheelie speed: 88 Km/h"},
          {"speed record", "Max speed: 241 Km/h"},
          {"reaction record", "Reaction record: 0.46 s."},
          {"time record3", "Best mile: 31.26 S."},
          {"time record", "Best 1/4 mile: 12.5 S."},
          {"time record2", "Best 1/8 mile: 665.99 S."},
          {"total wheelie", "Total Wins: 3"},
          {"total wins", "Win ratio: 33.3 %"}}},
        {"no wins yet",
         [](PreferenceStore& p) { p.setInt("totalplays", 5); },
         {{"total wheelie", "Total Wins: 0"}, {"total wins", "Win ratio:  %"}}},
    };
    for (const Case& c : cases) {
        Stats s(c.keys);
        s.open();
        for (const auto& [object, text] : c.texts)
            EXPECT_EQ(s.text(object), text) << c.name << ": " << object;
        EXPECT_EQ(s.local("mystatswindow"), Vec3(0)) << c.name;
        // Opening the statistics leaves the paint menu at its parking place.
        EXPECT_EQ(s.local("paintmenu"), Vec3(99990, 150, 0));
    }
}

TEST(StatsWindowTest, TheRatioIsKeptAndTheWindowCloses) {
    Stats s([](PreferenceStore& p) {
        p.setInt("totalwins", 1);
        p.setInt("totalplays", 4);
    });
    s.open();
    // The field holds the plain fraction, 1 / 4 = 0.25, while the text shows a percentage.
    EXPECT_FLOAT_EQ(s.world.require("mystatsbutton").requireComponent<showoptions2>().ratio, 0.25f);
    runCalls(s.world, s.world.require("mystatswindow")
                          .transform()
                          .find("closebutton")
                          ->object()
                          .requireComponent<Button>()
                          .onClick);
    EXPECT_NE(s.local("mystatswindow"), Vec3(0));
}
