// Every name the ride world's components reach across folders stands in the built free ride: a rename
// breaks this test, not a ride.
#include <gtest/gtest.h>

#include "game/world/names.h"
#include "tests/world/free_ride_fixture.h"

namespace ks {
namespace {

namespace n = world::names;

TEST(WorldNames, EveryNameResolvesInTheFreeRide) {
    test::FreeRide ride;
    World& w = ride.world;
    for (std::string_view object : {n::kBike, n::kRider, n::kHelmet, n::kCanvas, n::kSoundBoard, n::kCarPlace,
                                    n::kPigPlace, n::kBottom, n::kBottom2, n::kPassenger, n::kRearWheel})
        EXPECT_NE(w.find(object), nullptr) << object;
    Component* drive = w.require(n::kBike).componentNamed(n::kBikeControl);
    ASSERT_NE(drive, nullptr);
    for (std::string_view field : {n::kSpeed, n::kWheelie})
        EXPECT_TRUE(drive->getField(field).has_value()) << field;
    Component* crash = w.require(n::kRider).componentNamed(n::kBikeAnimation);
    ASSERT_NE(crash, nullptr);
    EXPECT_NE(crash->classInfo().method(n::kFall), nullptr);
    Component* board = w.require(n::kSoundBoard).componentNamed(n::kSoundBoardClass);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->classInfo().method(n::kRecordSound), nullptr);
    EXPECT_EQ(w.instantiate(n::kEndlessCar).name(), n::kEndlessCar);
}

} // namespace
} // namespace ks
