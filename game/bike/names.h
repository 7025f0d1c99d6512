#pragma once
// The bike's names that cross folders: the spawner's, the menus' and the game modes' objects and
// members the bike reaches by name.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::bike {

// Objects of other folders.
inline constexpr std::string_view kSpawner = "bikespawn";
inline constexpr std::string_view kGameMenu = "gamemenu";
/// The game mode's logic; only a mode with a finish line carries a "gamelogic" component on it.
inline constexpr std::string_view kGameLogic = "gamelogic";
/// The pop-up templates carry a "coinprefab" life.
inline constexpr std::string_view kPopupClass = "coinprefab";

// Classes and members reached by name.
inline constexpr std::string_view kSpawnerClass = "bikespawn";
inline constexpr std::string_view kGameMenuClass = "gamemenu";
inline constexpr std::string_view kGameLogicClass = "gamelogic";
inline constexpr std::string_view kSpawnerCoins = "coins";
inline constexpr std::string_view kStuntCoins = "spawnstuntcoins5";
inline constexpr std::string_view kExplode = "createexplosion";
inline constexpr std::string_view kRagdoll = "createrigid";
inline constexpr std::string_view kPauseRide = "pauseride";
inline constexpr std::string_view kFinish = "itsemaaliin";
inline constexpr std::string_view kPopupTime = "mytime";

/// Objects of the ride scene the bike reaches.
inline constexpr std::string_view kRideObjects[] = {kSpawner, kGameMenu, kGameLogic};

/// Members of other folders' components in the ride scene the bike reaches by name.
inline constexpr NamedMember kFieldsUsed[] = {{kSpawner, kSpawnerClass, kSpawnerCoins}};
inline constexpr NamedMember kMethodsUsed[] = {
    {kSpawner, kSpawnerClass, kStuntCoins},
    {kSpawner, kSpawnerClass, kExplode},
    {kSpawner, kSpawnerClass, kRagdoll},
    {kGameMenu, kGameMenuClass, kPauseRide},
};
/// Fields of the pop-up templates' life the bike writes.
inline constexpr std::string_view kPopupFieldsUsed[] = {kPopupTime};

} // namespace ks::bike
