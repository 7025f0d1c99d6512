#pragma once
// The names the league reaches in the garage scene: its objects, and the members of other folders'
// components it calls by name.
#include <array>
#include <string_view>

#include "game/common/ranges.h"

namespace ks::league::names {

// Objects of the league window and its screens.
inline constexpr std::string_view kGamelogic = "gamelogic";
inline constexpr std::string_view kDayText = "dailytext";
inline constexpr std::string_view kFullSeriesMenu = "fullseriesmenu";
inline constexpr std::string_view kLevelMenu = "levelmenu";
inline constexpr std::string_view kContentRotation = "Contentlevels";
inline constexpr std::string_view kDailyStats = "dailystats";
inline constexpr std::string_view kDailyStatsTitle = "dailystatstext";
inline constexpr std::array<std::string_view, 4> kDailyStatsRows{"dailystatsobject1", "dailystatsobject2",
                                                                 "dailystatsobject3", "dailystatsobject4"};
inline constexpr std::array<std::string_view, kSeriesCount> kDistanceText{
    "pituustext1", "pituustext2", "pituustext3", "pituustext4", "pituustext5"};
inline constexpr std::array<std::string_view, kSeriesCount> kWeatherImage{
    "saaimage1", "saaimage2", "saaimage3", "saaimage4", "saaimage5"};
inline constexpr std::string_view kBackButton = "primarybackbutton";
inline constexpr std::string_view kBackButton2 = "primarybackbutton2";
inline constexpr std::string_view kCanvas = "Canvas";
// The drag ladder's start button, its caption, the chosen opponent's name, and the opponent stand.
inline constexpr std::string_view kStartButton = "startcompetion";
inline constexpr std::string_view kStartButtonText = "startcompetiontext";
inline constexpr std::string_view kOpponentNameText = "opponentnametext";
inline constexpr std::string_view kEnemy = "enemy";
inline constexpr std::string_view kEnemyspawn = "enemyspawn";

/// Tags: the rows the replay replaces, and the loading icon it removes.
inline constexpr std::string_view kRowTag = "challengelevel";
inline constexpr std::string_view kLoadingTag = "loading";

// Objects and members of other folders.
inline constexpr std::string_view kSoundBoard = "sound1";
inline constexpr std::string_view kClickSound = "soitabuttonpush";
inline constexpr std::string_view kStartSound = "soitastart";
inline constexpr std::string_view kBikespawn = "bikespawn";
inline constexpr std::string_view kBikespawnClass = "bikespawn";
inline constexpr std::string_view kShowLoading = "makeloading";
inline constexpr std::string_view kTurntableBike = "mopo33";
inline constexpr std::string_view kStatsClass = "rendertiedot";
inline constexpr std::string_view kStoreStats = "tallennastatsit";
inline constexpr std::string_view kRenderPlace = "renderplace";
inline constexpr std::string_view kShowroomClass = "rendercamera";
inline constexpr std::string_view kShownBike = "mopo";

/// Objects of the garage the league finds by name.
inline constexpr std::string_view kGarageObjects[] = {
    kGamelogic,  kDayText,         kFullSeriesMenu, kLevelMenu,   kContentRotation,
    kDailyStats, kDailyStatsTitle, kBackButton,     kBackButton2, kCanvas,
    kSoundBoard, kBikespawn,       kTurntableBike};

/// Methods of other folders' components the league calls by name.
struct NamedCall {
    std::string_view object;
    std::string_view className;
    std::string_view method;
};
inline constexpr NamedCall kNamedCalls[] = {{kSoundBoard, kSoundBoard, kClickSound},
                                            {kSoundBoard, kSoundBoard, kStartSound},
                                            {kBikespawn, kBikespawnClass, kShowLoading},
                                            {kTurntableBike, kStatsClass, kStoreStats}};

} // namespace ks::league::names
