// Every name the garage's folders reach each other by stands in the built garage scene.
#include <gtest/gtest.h>

#include "game/garage/names.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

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
    for (const garage::NamedCall& c : garage::kNamedCalls) {
        Component* component = g.world.require(c.object).componentNamed(c.className);
        ASSERT_NE(component, nullptr) << c.object << " has no " << c.className;
        EXPECT_NE(component->classInfo().method(c.method), nullptr) << c.className << "." << c.method;
    }
}
