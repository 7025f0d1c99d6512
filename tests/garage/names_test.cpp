// Every name the garage's folders reach each other by stands in the built garage scene.
#include <gtest/gtest.h>

#include "game/garage/names.h"
#include "tests/garage/garage_fixture.h"
#include "tests/support/named_members.h"

using namespace ks;
using namespace ks::test;

namespace {

TEST(GarageNamesTest, EveryListedObjectAndSliderIsInTheScene) {
    GarageScene g;
    expectObjects(g.world, garage::kGarageObjects);
    for (std::string_view name : garage::kTuningSliders)
        EXPECT_NE(g.world.require(name).getComponent<Slider>(), nullptr) << name;
    for (std::string_view name : garage::kStatisticSliders)
        EXPECT_NE(g.world.require(name).getComponent<Slider>(), nullptr) << name;
    EXPECT_FALSE(g.world.findAllWithTag(garage::kShowroomTag).empty());
}

TEST(GarageNamesTest, EveryMethodReachedByNameIsRegistered) {
    GarageScene g;
    expectMembers(g.world, garage::kFieldsUsed, garage::kMethodsUsed);
}

// The graphics button reads the heat referee's weather in the ride of a league race day; the garage's
// "gamelogic" is the league's table instead.
TEST(GarageNamesTest, TheLeagueFieldsAreOnItsReferee) {
    HeadlessGame g;
    g.world.prefs().setInt("playerisin", 1);
    g.world.loadSceneNow(kRideScene);
    expectMembers(g.world, garage::kLeagueFieldsUsed);
}

} // namespace
