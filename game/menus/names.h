#pragma once
// The menus' names that cross folders: the bike's and the spawner's objects and members the ride's
// pause and loading reach by name, and the garage's and the league's the garage menus reach.
#include <string_view>

#include "game/common/named_member.h"

namespace ks::menus {

/// The scenes' analytics reporter, which the menus' controls call.
inline constexpr std::string_view kEventTracker = "eventtracker";

// Objects of other folders.
/// The garage race tab's video, played when the tab opens.
inline constexpr std::string_view kVideoPlayer = "Video Player";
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
inline constexpr std::string_view kSpawnerClass = "bikespawn";

// The drag ladder's rows: their component and its members the lists set.
inline constexpr std::string_view kLadderRowClass = "startchallenge";
inline constexpr std::string_view kChallengeNumber = "challengenumber";
inline constexpr std::string_view kIsWon = "iswon";
inline constexpr std::string_view kUnlocked = "unlocked";
inline constexpr std::string_view kCheck = "check";

// The rewarded videos' objects and members: the double coins and the refill in the ride, the coin
// video's balance and shower and the bonus bike's preview in the garage.
inline constexpr std::string_view kDoubleCoinsText = "doublecoinstext";
inline constexpr std::string_view kRider = "Player";
/// The rider's name once the fall has put the ragdoll in its place.
inline constexpr std::string_view kFallenRider = "Player69";
inline constexpr std::string_view kRiderClass = "BikeAnimation";
inline constexpr std::string_view kRewardCoins = "rewardcoins";
inline constexpr std::string_view kRestart = "restart";
inline constexpr std::string_view kRestartClass = "restart";
inline constexpr std::string_view kSmallTank = "isoldnow";
inline constexpr std::string_view kCoinCamera = "iapcamera2";
inline constexpr std::string_view kCoinShower = "coinefektiparent";
inline constexpr std::string_view kBonusPreviewText = "videobikepreviewtext";

/// Objects of the ride scene the menus reach (the turbo's only on a bike that has one).
inline constexpr std::string_view kRideObjects[] = {kBike, kSoundBoard, kSpawner, kDoubleCoinsText, kRestart};

/// Members of other folders' components the ride's menus reach by name.
inline constexpr NamedMember kFieldsUsed[] = {
    {kBike, kDriveClass, kReady},
    {kBike, kDriveClass, kWheelie},
    {kBike, kDriveClass, kWheelieBeforePause},
    {kBike, kDriveClass, kWasPaused},
    {kBike, kDriveClass, kAccelForward},
    {kTurboSound, kTurboClass, kReady},
    {kRider, kRiderClass, kRewardCoins},
    {kRestart, kRestartClass, kSmallTank},
};
inline constexpr NamedMember kMethodsUsed[] = {{kSpawner, kSpawnerClass, kShowLoading}};

// The garage's objects and members the garage menus reach by name.
inline constexpr std::string_view kShownBike = "mopo33";
inline constexpr std::string_view kTurntable = "renderplace";
inline constexpr std::string_view kPartsButton = "savepartsbutton";
inline constexpr std::string_view kSellPanel = "sellmenu";
/// The balance's text.
inline constexpr std::string_view kCoins = "coins";
/// The league's referee: only a garage with the league open carries it.
inline constexpr std::string_view kLeague = "gamelogic";

inline constexpr std::string_view kSoundBoardClass = "sound1";
inline constexpr std::string_view kButtonSound = "soitabuttonpush";
inline constexpr std::string_view kPurchaseSound = "soitaosto";
inline constexpr std::string_view kStatsClass = "rendertiedot";
inline constexpr std::string_view kTurntableClass = "rendercamera";
inline constexpr std::string_view kPartsClass = "saveparts";
inline constexpr std::string_view kSellClass = "sellmenu";
inline constexpr std::string_view kLeagueClass = "draggamelogic";
/// The bike on show: a field of both the shown bike's statistics and the turntable.
inline constexpr std::string_view kShownIndex = "mopo";
inline constexpr std::string_view kDragging = "working";
inline constexpr std::string_view kLoadFromSave = "loadfrompre";
inline constexpr std::string_view kPrize = "prize";
inline constexpr std::string_view kFillTimer = "tayttotimer";
inline constexpr std::string_view kRecalculate = "calculatepowers3";
inline constexpr std::string_view kStoreStats = "tallennastatsit";
inline constexpr std::string_view kFitParts = "loadpartss";
inline constexpr std::string_view kCheckPrize = "checkprize";
inline constexpr std::string_view kFillSeries = "taytasarjat";
inline constexpr std::string_view kFillStandings = "taytalistanormaalisti";
inline constexpr std::string_view kCloseLeague = "closeee";

/// Objects of the garage scene the garage menus reach (the league's comes and goes with the league).
inline constexpr std::string_view kGarageObjects[] = {
    kShownBike, kTurntable, kPartsButton, kSellPanel,  kSoundBoard,
    kSpawner,   kCoins,     kCoinCamera,  kCoinShower, kBonusPreviewText};

/// Members of other folders' components in the garage the garage menus reach by name.
inline constexpr NamedMember kGarageFieldsUsed[] = {
    {kShownBike, kStatsClass, kShownIndex},     {kShownBike, kStatsClass, kLoadFromSave},
    {kTurntable, kTurntableClass, kShownIndex}, {kTurntable, kTurntableClass, kDragging},
    {kPartsButton, kPartsClass, kPrize},
};
inline constexpr NamedMember kGarageMethodsUsed[] = {
    {kSoundBoard, kSoundBoardClass, kButtonSound}, {kSoundBoard, kSoundBoardClass, kPurchaseSound},
    {kSpawner, kSpawnerClass, kShowLoading},       {kShownBike, kStatsClass, kRecalculate},
    {kShownBike, kStatsClass, kStoreStats},        {kPartsButton, kPartsClass, kFitParts},
    {kSellPanel, kSellClass, kCheckPrize},
};
/// The league's members, on its "gamelogic" while the league is open.
inline constexpr NamedMember kLeagueFieldsUsed[] = {{kLeague, kLeagueClass, kFillTimer}};
inline constexpr NamedMember kLeagueMethodsUsed[] = {
    {kLeague, kLeagueClass, kFillSeries},
    {kLeague, kLeagueClass, kFillStandings},
    {kLeague, kLeagueClass, kCloseLeague},
};

} // namespace ks::menus

namespace ks::menus {

// The garage's screen, on which the daily bonus puts the social pop-up and the day's balance.
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kCoinText = "coins";

} // namespace ks::menus
