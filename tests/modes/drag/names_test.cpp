/*
 * Loads a race day and looks up the shared name constants in it: objects by name, then components
 * on them, then fields and methods through the class information. Names used this way are plain
 * strings that the compiler cannot check, so a renamed object or member shows up here as a failed
 * lookup.
 */
#include <gtest/gtest.h>

#include "game/modes/names.h"
#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;
namespace n = ks::modes::names;

TEST(ModesNames, EveryNameResolvesInTheRaceDayRide) {
    RaceDay day({}, false);
    World& w = day.world;
    for (std::string_view object :
         {n::kGamelogic, n::kEnemy, n::kEnemyspawn, n::kRestart, n::kBike, n::kBikespawn, n::kCanvas,
          n::kMainCamera, n::kMessage, n::kClock, n::kGameMenu, n::kSound1, n::kFinish})
        EXPECT_NE(w.find(object), nullptr) << object;
    Object& bike = w.require(n::kBike);
    Component* drive = bike.componentNamed(n::kBikeControl);
    // Fatal, unlike the checks around it, because the pointer is dereferenced right after; the
    // spawner, sound board and popup follow the same pattern.
    ASSERT_NE(drive, nullptr);
    for (std::string_view field :
         {n::kAccel, n::kAccelBack, n::kMotorRpm, n::kAlko, n::kRacing, n::kStartRpm})
        EXPECT_TRUE(drive->getField(field).has_value()) << field;
    EXPECT_NE(drive->classInfo().method(n::kAlko1), nullptr);
    Component* spawner = w.require(n::kBikespawn).componentNamed(n::kBikespawnClass);
    ASSERT_NE(spawner, nullptr);
    for (std::string_view method : {n::kRestartmopo, n::kCreateEnemyExplosion})
        EXPECT_NE(spawner->classInfo().method(method), nullptr) << method;
    Component* board = w.require(n::kSound1).componentNamed(n::kSoundBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->classInfo().method(n::kStomp), nullptr);
    // The popup is created at run time, so the test instantiates one to examine its component.
    Object& popup = w.instantiate("cointext");
    Component* life = popup.componentNamed(n::kPopup);
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->getField(n::kPopupTime).has_value());
    EXPECT_TRUE(life->getField(n::kPopupMove).has_value());
    // What the modes offer: the bike's finish trigger and the menus call these by name.
    EXPECT_NE(w.require(n::kGamelogic).componentNamed("gamelogic")->classInfo().method(n::kItsemaaliin),
              nullptr);
    EXPECT_NE(w.require(n::kGamelogic).componentNamed("gamelogic")->classInfo().method(n::kStarttii),
              nullptr);
    EXPECT_NE(w.require(n::kGamelogic).componentNamed("gamelogic")->classInfo().method(n::kTarkastaenemy),
              nullptr);
    EXPECT_NE(w.require(n::kRestart).componentNamed("restart")->classInfo().method(n::kRestart2), nullptr);
    // The finish is checked by tag as well as by name.
    EXPECT_TRUE(w.require(n::kFinish).compareTag(n::kFinishTag));
}
