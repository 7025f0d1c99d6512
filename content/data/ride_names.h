#pragma once
// Names of the ride scene's objects that code outside the builders refers to (shortcuts, tests).
#include <string_view>

namespace ks::content::names {

inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kBrake = "Brake";
inline constexpr std::string_view kLean = "shiftbutton";
inline constexpr std::string_view kNitroButton = "nitrobutton";
inline constexpr std::string_view kPlusGear = "plusgear";
inline constexpr std::string_view kCameraButton = "camerabutton";
inline constexpr std::string_view kUprightButton = "restbutton";

} // namespace ks::content::names
