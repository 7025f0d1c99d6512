#pragma once
// The paint shop's names that cross folders: the objects its components find, and the components and
// methods they reach by name on them.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::paint {

// Objects.
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kSoundBoard = "sound1";
inline constexpr std::string_view kPaintMenu = "paintmenu";
inline constexpr std::string_view kRenderPlace = "renderplace";
inline constexpr std::string_view kCameraPivot = "camerapivot";
inline constexpr std::string_view kStickerParent = "stickerparent";
/// The palette painter's own look-up of the turntable, and its colour materials.
inline constexpr std::string_view kPaletteTurntable = "rendercamera";
inline constexpr std::string_view kPaintColors = "paintcolors";
inline constexpr std::string_view kPaintButton = "savepaintbutton";

/// The three colour sliders: red, blue, green.
inline constexpr std::string_view kSliders[] = {"Slider1c", "Slider2c", "Slider3c"};

// Components and members reached by name.
inline constexpr std::string_view kSoundBoardClass = "sound1";
inline constexpr std::string_view kButtonSound = "soitabuttonpush";
inline constexpr std::string_view kSpraySound = "soitaspray";
inline constexpr std::string_view kTurntableClass = "rendercamera";
/// The bike index the turntable shows, and its flag that it turns the bike.
inline constexpr std::string_view kTurntableBike = "mopo";
inline constexpr std::string_view kTurntableWorking = "working";

inline constexpr NamedMember kMethodsUsed[] = {
    {kSoundBoard, kSoundBoardClass, kButtonSound},
    {kSoundBoard, kSoundBoardClass, kSpraySound},
};
inline constexpr NamedMember kFieldsUsed[] = {
    {kRenderPlace, kTurntableClass, kTurntableBike},
    {kRenderPlace, kTurntableClass, kTurntableWorking},
};

/// Every object above that the garage scene holds (the palette painter's look-ups are not placed).
inline constexpr std::string_view kGarageObjects[] = {
    kMainCamera, kCanvas, kSoundBoard, kPaintMenu, kRenderPlace, kCameraPivot, kPaintButton,
};

} // namespace ks::paint
