#pragma once
// The menus' names that cross folders: the bike's and the spawner's objects and members the ride's
// pause and loading reach by name.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::menus {

// Objects of other folders.
inline constexpr std::string_view kBike = "mopo";
inline constexpr std::string_view kSoundBoard = "sound1";
/// Only a bike with a turbo fitted has it.
inline constexpr std::string_view kTurboSound = "sound4";
inline constexpr std::string_view kSpawner = "bikespawn";

// Classes and members reached by name.
inline constexpr std::string_view kDriveClass = "BikeControl";
inline constexpr std::string_view kTurboClass = "turbosound";
inline constexpr std::string_view kReady = "ready";
inline constexpr std::string_view kWheelie = "Wheelie";
inline constexpr std::string_view kWheelieBeforePause = "wheelieoli";
inline constexpr std::string_view kWasPaused = "olipaussil";
inline constexpr std::string_view kAccelForward = "accelFwd";
inline constexpr std::string_view kShowLoading = "makeloading";

// The drag ladder's rows: their component and its members the lists set.
inline constexpr std::string_view kLadderRowClass = "startchallenge";
inline constexpr std::string_view kChallengeNumber = "challengenumber";
inline constexpr std::string_view kIsWon = "iswon";
inline constexpr std::string_view kUnlocked = "unlocked";
inline constexpr std::string_view kCheck = "check";

/// Objects of the ride scene the menus reach (the turbo's only on a bike that has one).
inline constexpr std::string_view kRideObjects[] = {kBike, kSoundBoard, kSpawner};

/// Members of other folders' components the ride's menus reach by name.
inline constexpr NamedMember kFieldsUsed[] = {
    {kBike, kDriveClass, kReady},
    {kBike, kDriveClass, kWheelie},
    {kBike, kDriveClass, kWheelieBeforePause},
    {kBike, kDriveClass, kWasPaused},
    {kBike, kDriveClass, kAccelForward},
    {kTurboSound, kTurboClass, kReady},
};
inline constexpr NamedMember kMethodsUsed[] = {{kSpawner, "bikespawn", kShowLoading}};

} // namespace ks::menus
