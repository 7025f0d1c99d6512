// Every name the garage menus list in game/menus/names.h, as reaching other folders, stands in the
// built garage scene: a rename breaks this test, not a menu.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "game/menus/names.h"
#include "tests/garage/garage_fixture.h"

namespace ks {
namespace {

Component& componentOf(World& world, const NamedMember& m) {
    Component* c = world.require(m.object).componentNamed(m.className);
    if (!c)
        throw MissingObject(std::string(m.object) + " has no " + std::string(m.className));
    return *c;
}

void expectMembers(World& world, std::span<const NamedMember> fields, std::span<const NamedMember> methods) {
    for (const NamedMember& m : fields)
        EXPECT_NE(componentOf(world, m).classInfo().field(m.member), nullptr)
            << m.object << "." << m.className << "." << m.member;
    for (const NamedMember& m : methods)
        EXPECT_NE(componentOf(world, m).classInfo().method(m.member), nullptr)
            << m.object << "." << m.className << "." << m.member;
}

TEST(MenusGarageNames, EveryListedObjectFieldAndMethodIsInTheGarage) {
    test::GarageScene g;
    for (std::string_view name : menus::kGarageObjects)
        EXPECT_NE(g.world.find(name), nullptr) << name;
    expectMembers(g.world, menus::kGarageFieldsUsed, menus::kGarageMethodsUsed);
}

TEST(MenusGarageNames, TheLeaguesMembersAreOnItsReferee) {
    test::GarageScene g;
    if (!g.world.find(menus::kLeague))
        GTEST_SKIP() << "this garage has no league referee";
    expectMembers(g.world, menus::kLeagueFieldsUsed, menus::kLeagueMethodsUsed);
}

} // namespace
} // namespace ks
