// Every name the garage's folders reach each other by stands in the built garage scene.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "game/garage/names.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

const ClassInfo& classOf(World& world, std::string_view object, std::string_view className) {
    Component* component = world.require(object).componentNamed(className);
    if (!component)
        throw MissingObject(std::string(object) + " has no " + std::string(className));
    return component->classInfo();
}

void expectFields(World& world, std::span<const NamedMember> fields) {
    for (const NamedMember& m : fields)
        EXPECT_NE(classOf(world, m.object, m.className).field(m.member), nullptr)
            << m.className << "." << m.member;
}

TEST(GarageNamesTest, EveryListedObjectAndSliderIsInTheScene) {
    GarageScene g;
    for (std::string_view name : garage::kGarageObjects)
        EXPECT_NE(g.world.find(name), nullptr) << name;
    for (std::string_view name : garage::kTuningSliders)
        EXPECT_NE(g.world.require(name).getComponent<Slider>(), nullptr) << name;
    for (std::string_view name : garage::kStatisticSliders)
        EXPECT_NE(g.world.require(name).getComponent<Slider>(), nullptr) << name;
    EXPECT_FALSE(g.world.findAllWithTag(garage::kShowroomTag).empty());
}

TEST(GarageNamesTest, EveryMethodReachedByNameIsRegistered) {
    GarageScene g;
    for (const garage::NamedCall& c : garage::kNamedCalls)
        EXPECT_NE(classOf(g.world, c.object, c.className).method(c.method), nullptr)
            << c.className << "." << c.method;
    expectFields(g.world, garage::kFieldsUsed);
}

// The graphics button reads the heat referee's weather in the ride of a league race day; the garage's
// "gamelogic" is the league's table instead.
TEST(GarageNamesTest, TheLeagueFieldsAreOnItsReferee) {
    HeadlessGame g;
    g.world.prefs().setInt("playerisin", 1);
    g.world.loadSceneNow(kRideScene);
    expectFields(g.world, garage::kLeagueFieldsUsed);
}

} // namespace
