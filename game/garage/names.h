#pragma once
// The garage's names that cross folders: the objects its components find, the components and methods
// they reach by name on them, and the saved keys only the garage writes.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::garage {

// Objects.
inline constexpr std::string_view kShownBike = "mopo33";
inline constexpr std::string_view kRenderPlace = "renderplace";
inline constexpr std::string_view kCameraPivot = "camerapivot";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kSoundBoard = "sound1";
inline constexpr std::string_view kBikeSpawn = "bikespawn";
inline constexpr std::string_view kPartsButton = "savepartsbutton";
inline constexpr std::string_view kPaintButton = "savepaintbutton";
inline constexpr std::string_view kUnlockPanel = "selectglobalmopo";
inline constexpr std::string_view kSellPanel = "sellmenu";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kNameText = "nametext";
inline constexpr std::string_view kBikeName = "globalname";
inline constexpr std::string_view kLeague = "gamelogic";
inline constexpr std::string_view kUpgradesMenu = "upgradeskehys";
inline constexpr std::string_view kVisibleTurbo = "turbo2";
inline constexpr std::string_view kGraphicsText = "graphicstext";
inline constexpr std::string_view kMainLight = "Directional Light";
inline constexpr std::string_view kSecondLight = "Directional Light2";
inline constexpr std::string_view kReflections = "reflectparent";
/// The parts shop: the variant picker and its place, the description text and table, the rear wheel's
/// place that the rear parts follow; the variant buttons are "buyparts1" to "buyparts5".
inline constexpr std::string_view kPicker = "partsmenu2";
inline constexpr std::string_view kPickerPlace = "menuparent2";
inline constexpr std::string_view kPartInfoText = "partinfotext";
inline constexpr std::string_view kPartsInfo = "partsinfoo";
inline constexpr std::string_view kRearWheelPlace = "takarenkaanpaikka";
inline constexpr std::string_view kVariantButton = "buyparts";
/// The coin shower a sale starts.
inline constexpr std::string_view kCoinShower = "coinefektiparent";

/// The tuning sliders and the statistic sliders, in the order of the tuning values and statistics.
inline constexpr std::string_view kTuningSliders[] = {"nitroslider", "camshaftslider", "wheelslider",
                                                      "airslider"};
inline constexpr std::string_view kStatisticSliders[] = {"scalespeed", "scaleacc", "scalewheelie",
                                                         "scalegrip", "scaledura"};

/// The buttons an owned bike enables and a locked one disables.
inline constexpr std::string_view kRideButton = "gotoplay";
inline constexpr std::string_view kTestDriveButton = "gototestdrive2";
inline constexpr std::string_view kFirstTestDrive = "gototestdrive";
inline constexpr std::string_view kDailyEventButton = "dailyeventbutton";

// Tags.
inline constexpr std::string_view kShowroomTag = "rendermopo";

// Components and methods reached by name.
inline constexpr std::string_view kSoundBoardClass = "sound1";
inline constexpr std::string_view kButtonSound = "soitabuttonpush";
inline constexpr std::string_view kPurchaseSound = "soitaosto";
inline constexpr std::string_view kDiscountSound = "soitaalennus";
inline constexpr std::string_view kFitParts = "loadpartss";
inline constexpr std::string_view kPaintClass = "sliderpaintchange";
inline constexpr std::string_view kLoadColours = "loadmopedcolors";
inline constexpr std::string_view kSpawnClass = "bikespawn";
inline constexpr std::string_view kFirstVisit = "newplayergarage";
inline constexpr std::string_view kShowLoading = "makeloading";
inline constexpr std::string_view kLeagueClass = "draggamelogic";
inline constexpr std::string_view kPaintBike = "moponumero";
inline constexpr std::string_view kCoinTimerClass = "cointimer";
inline constexpr std::string_view kStartShower = "startt";
/// The weather of the league's day, on its referee.
inline constexpr std::string_view kLeagueWeatherClass = "gamelogic";
inline constexpr std::string_view kLeagueWeather = "weatheris";

/// Every object above that the garage scene holds ("gamelogic" and "turbo2" come and go with the
/// league and with bikes 15 and 16).
inline constexpr std::string_view kGarageObjects[] = {
    kShownBike,   kRenderPlace, kCameraPivot,     kMainCamera,     kCanvas,           kSoundBoard,
    kBikeSpawn,   kPartsButton, kPaintButton,     kUnlockPanel,    kSellPanel,        kCoins,
    kNameText,    kBikeName,    kUpgradesMenu,    kGraphicsText,   kMainLight,        kSecondLight,
    kReflections, kRideButton,  kTestDriveButton, kFirstTestDrive, kDailyEventButton, kCoinShower,
    kPicker,      kPickerPlace, kPartInfoText,    kPartsInfo,      kRearWheelPlace,
};

/// Methods of other folders' components the garage calls by name.
inline constexpr NamedMember kMethodsUsed[] = {
    {kSoundBoard, kSoundBoardClass, kButtonSound},   {kSoundBoard, kSoundBoardClass, kPurchaseSound},
    {kSoundBoard, kSoundBoardClass, kDiscountSound}, {kPartsButton, "saveparts", kFitParts},
    {kPaintButton, kPaintClass, kLoadColours},       {kBikeSpawn, kSpawnClass, kFirstVisit},
    {kBikeSpawn, kSpawnClass, kShowLoading},         {kShownBike, "rendertiedot", "calculatepowers3"},
    {kShownBike, "rendertiedot", "tallennastatsit"}, {kCoinShower, kCoinTimerClass, kStartShower},
};
/// Fields of other folders' components the garage writes or reads by name.
inline constexpr NamedMember kFieldsUsed[] = {{kPaintButton, kPaintClass, kPaintBike}};
/// The league referee's, on "gamelogic" while the league is open.
inline constexpr NamedMember kLeagueFieldsUsed[] = {{kLeague, kLeagueWeatherClass, kLeagueWeather}};

} // namespace ks::garage
