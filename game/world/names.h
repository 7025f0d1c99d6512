#pragma once
// The names the ride world's traffic, police and props use of other folders: objects, components,
// methods and fields reached by name. A test resolves each against the built scenes.
#include <string_view>

namespace ks::world::names {

// Objects.
inline constexpr std::string_view kBike = "mopo";
inline constexpr std::string_view kRider = "Player";
inline constexpr std::string_view kHelmet = "helmet";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kSoundBoard = "sound1";
/// Where the traffic group and the animal group appear, and the names they get.
inline constexpr std::string_view kCarPlace = "carplace";
inline constexpr std::string_view kPigPlace = "pigplace";
inline constexpr std::string_view kCars = "cars";
inline constexpr std::string_view kPigs = "pigs";
/// The endless road's own car: one at a time.
inline constexpr std::string_view kEndlessCar = "endlesscar";
/// The grounds a loose passenger is put under, the first where the scene has it.
inline constexpr std::string_view kBottom = "Bottom";
inline constexpr std::string_view kBottom2 = "Bottom2";
/// The two-dimensional bike's passenger and rear wheel.
inline constexpr std::string_view kPassenger = "katumies2";
inline constexpr std::string_view kRearWheel = "takarengas";

// Components and their members reached by name.
inline constexpr std::string_view kBikeControl = "BikeControl";
inline constexpr std::string_view kSpeed = "speed";
inline constexpr std::string_view kWheelie = "Wheelie";
inline constexpr std::string_view kBikeAnimation = "BikeAnimation";
inline constexpr std::string_view kFall = "kaatuunytt";
inline constexpr std::string_view kSoundBoardClass = "sound1";
inline constexpr std::string_view kRecordSound = "soitaennatys";
/// What a car tells the bike it passes close to; nothing in the bike answers it.
inline constexpr std::string_view kCarNear = "lahellanyt";

// Methods invoked by name on the components' own objects.
inline constexpr std::string_view kFindParts = "findparts";

// Saved keys read here.
inline constexpr std::string_view kTrackKey = "maa";

} // namespace ks::world::names
