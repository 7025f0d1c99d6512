// Every name the bike, the menus and the spawner list in their names.h, as reaching across folders,
// stands in the built ride scene or its pop-up templates: a rename breaks this test, not a ride.
#include <gtest/gtest.h>

#include <string>

#include "game/bike/names.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/menus/names.h"
#include "game/ride/names.h"
#include "tests/support/headless_game.h"
#include "tests/support/named_members.h"

namespace ks {
namespace {

// The ride with a bike that has a turbo fitted, so "sound4" is there too.
struct TurboRide : test::HeadlessGame {
    TurboRide() {
        world.prefs().setInt("arvospeed", 100);
        world.prefs().setInt("arvoacc", 60);
        world.prefs().setInt(keys::parts(0, kTurboSlot), 2);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }
};

TEST(RideNames, EveryListedObjectIsInTheRide) {
    TurboRide ride;
    test::expectObjects(ride.world, bike::kRideObjects);
    test::expectObjects(ride.world, menus::kRideObjects);
    test::expectObjects(ride.world, ride::kRideObjects);
    EXPECT_NE(ride.world.find(menus::kTurboSound), nullptr);
}

TEST(RideNames, EveryListedFieldAndMethodIsRegistered) {
    TurboRide ride;
    test::expectMembers(ride.world, bike::kFieldsUsed, bike::kMethodsUsed);
    test::expectMembers(ride.world, menus::kFieldsUsed, menus::kMethodsUsed);
    test::expectMembers(ride.world, {}, ride::kMethodsUsed);
}

TEST(RideNames, ThePopUpTemplatesCarryTheLifeTheirFieldsAreWrittenOn) {
    TurboRide ride;
    // The templates the spawner and the bike show their pop-ups with, as the scene sets them.
    const NamedMember holders[] = {{bike::kSpawner, bike::kSpawnerClass, "coinprefab"},
                                   {"mopo", "BikeControl", "coinprefab"}};
    for (const NamedMember& h : holders) {
        auto name = test::componentOf(ride.world, h).getField(h.member);
        ASSERT_TRUE(name && std::holds_alternative<std::string>(*name)) << h.object;
        Object& popup = ride.world.instantiate(std::get<std::string>(*name));
        Component* life = popup.componentNamed(bike::kPopupClass);
        ASSERT_NE(life, nullptr) << std::get<std::string>(*name);
        for (std::string_view field : bike::kPopupFieldsUsed)
            EXPECT_NE(life->classInfo().field(field), nullptr) << field;
        for (std::string_view field : ride::kPopupFieldsUsed)
            EXPECT_NE(life->classInfo().field(field), nullptr) << field;
    }
}

} // namespace
} // namespace ks
