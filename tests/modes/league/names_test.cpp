// Every name the league reaches in the garage stands in the built garage scene.
#include <gtest/gtest.h>

#include "game/modes/league/names.h"
#include "tests/modes/league/fixture.h"

using namespace ks;
using namespace ks::test;

TEST(LeagueNamesTest, EveryListedObjectAndMethodIsInTheGarage) {
    LeagueGarage g;
    // The result page is found once it is shown.
    g.world.require(league::names::kDailyStats).transform().child(0).object().setActive(true);
    for (std::string_view name : league::names::kGarageObjects)
        EXPECT_NE(g.world.find(name), nullptr) << name;
    for (auto names : {league::names::kDistanceText, league::names::kWeatherImage})
        for (std::string_view name : names)
            EXPECT_NE(g.world.find(name), nullptr) << name;
    for (std::string_view name : league::names::kDailyStatsRows)
        EXPECT_NE(g.world.find(name), nullptr) << name;
    for (const league::names::NamedCall& c : league::names::kNamedCalls) {
        Component* component = g.world.require(c.object).componentNamed(c.className);
        ASSERT_NE(component, nullptr) << c.object << " has no " << c.className;
        EXPECT_NE(component->classInfo().method(c.method), nullptr) << c.className << "." << c.method;
    }
    EXPECT_TRUE(g.world.hasTemplate(g.league().listaobjekti));
}
