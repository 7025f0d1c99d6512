// Every name the garage menus list in game/menus/names.h, as reaching other folders, stands in the
// built garage scene: a rename breaks this test, not a menu.
#include <gtest/gtest.h>

#include "game/menus/names.h"
#include "tests/garage/garage_fixture.h"
#include "tests/support/named_members.h"

namespace ks {
namespace {

TEST(MenusGarageNames, EveryListedObjectFieldAndMethodIsInTheGarage) {
    test::GarageScene g;
    test::expectObjects(g.world, menus::kGarageObjects);
    test::expectMembers(g.world, menus::kGarageFieldsUsed, menus::kGarageMethodsUsed);
}

TEST(MenusGarageNames, TheLeaguesMembersAreOnItsReferee) {
    test::GarageScene g;
    if (!g.world.find(menus::kLeague))
        GTEST_SKIP() << "this garage has no league referee";
    test::expectMembers(g.world, menus::kLeagueFieldsUsed, menus::kLeagueMethodsUsed);
}

} // namespace
} // namespace ks
