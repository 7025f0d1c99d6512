#pragma once
// The spawner's names that cross folders: the bike's camera, turbo and skid marks it wakes by name
// once a bike is built, and the pop-up templates' life it sets.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::ride {

// Objects of other folders.
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kSkidmarks = "Skidmarks";
/// Only a bike with a turbo fitted has it.
inline constexpr std::string_view kTurboSound = "sound4";
/// The pop-up templates carry a "coinprefab" life.
inline constexpr std::string_view kPopupClass = "coinprefab";

// Classes and members reached by name.
inline constexpr std::string_view kCameraClass = "BikeCamera";
inline constexpr std::string_view kSkidmarksClass = "Skidmarks";
inline constexpr std::string_view kTurboClass = "turbosound";
inline constexpr std::string_view kNewTarget = "newtarget";
inline constexpr std::string_view kFindParts = "findparts";
inline constexpr std::string_view kFindCameraParts = "findparts2";
inline constexpr std::string_view kClearMarks = "testtt";
inline constexpr std::string_view kPopupTime = "mytime";
inline constexpr std::string_view kPopupMaxTime = "maxtime";

/// Objects of the ride scene the spawner reaches.
inline constexpr std::string_view kRideObjects[] = {kMainCamera, kSkidmarks};

/// Methods of other folders' components the spawner reaches by name.
inline constexpr NamedMember kMethodsUsed[] = {
    {kMainCamera, kCameraClass, kNewTarget},
    {kMainCamera, kCameraClass, kFindCameraParts},
    {kSkidmarks, kSkidmarksClass, kClearMarks},
    {kTurboSound, kTurboClass, kFindParts},
};
/// Fields of the pop-up templates' life the spawner writes.
inline constexpr std::string_view kPopupFieldsUsed[] = {kPopupTime, kPopupMaxTime};

} // namespace ks::ride
