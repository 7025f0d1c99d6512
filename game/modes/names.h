#pragma once
// The names the game modes offer to other folders or use of theirs: objects, methods and fields
// reached by name. A test resolves each against the built ride scene.
#include <string_view>

namespace ks::modes::names {

// Objects of the ride scene.
inline constexpr std::string_view kGamelogic = "gamelogic";
inline constexpr std::string_view kEnemy = "enemy";
inline constexpr std::string_view kEnemyspawn = "enemyspawn";
inline constexpr std::string_view kRestart = "restart";
inline constexpr std::string_view kBike = "mopo";
inline constexpr std::string_view kBikespawn = "bikespawn";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kMessage = "current wheelie";
inline constexpr std::string_view kClock = "timeattacktext";
inline constexpr std::string_view kGameMenu = "gamemenu";
inline constexpr std::string_view kSound1 = "sound1";
inline constexpr std::string_view kFinish = "maali";
inline constexpr std::string_view kMapwood = "mapwood";
inline constexpr std::string_view kGhost = "ghost";
inline constexpr std::string_view kLapRecord = "lap record";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCoinsText = "coins";
inline constexpr std::string_view kChallengePoint1 = "challengepoint1";
/// Expert mode's toggle (under the object "expertmode" of the ride menu) and the on-screen gear-shift
/// buttons it keeps.
inline constexpr std::string_view kExpertMode = "expertmode";
inline constexpr std::string_view kExpertToggle = "Toggle";
inline constexpr std::string_view kGearButton = "gearbutton";
/// The wheelie challenge's pointer, under "Main Camera".
inline constexpr std::string_view kChallengeArrow = "challengearrow";

// Components of other folders.
inline constexpr std::string_view kBikeControl = "BikeControl";
inline constexpr std::string_view kBikespawnClass = "bikespawn";
inline constexpr std::string_view kRestartClass = "restart";
inline constexpr std::string_view kPopup = "coinprefab";
inline constexpr std::string_view kSoundBoard = "sound1";

// Methods of other folders the modes call.
inline constexpr std::string_view kRestartmopo = "restartmopo";
inline constexpr std::string_view kCreateEnemyExplosion = "createenemyexplosion";
inline constexpr std::string_view kAlko1 = "alko1";
inline constexpr std::string_view kStomp = "soitastomp";
inline constexpr std::string_view kRecordCheer = "soitaennatys";
inline constexpr std::string_view kSpawncoins = "spawncoins";
/// The rider's crash entry, sent to "Player".
inline constexpr std::string_view kCrashEntry = "kaatuunytt";

// Methods the modes offer: the bike's finish trigger and the ride menu's controls call them.
inline constexpr std::string_view kItsemaaliin = "itsemaaliin";
inline constexpr std::string_view kStarttii = "starttii";
inline constexpr std::string_view kTarkastaenemy = "tarkastaenemy";
inline constexpr std::string_view kRestart2 = "restart2";

// Fields of the bike's BikeControl.
inline constexpr std::string_view kAccel = "accel";
inline constexpr std::string_view kAccelBack = "accelBack";
inline constexpr std::string_view kMotorRpm = "motorRPM";
inline constexpr std::string_view kAlko = "alko";
inline constexpr std::string_view kRacing = "racing";
inline constexpr std::string_view kStartRpm = "startrpm";
// Fields of the pop-up.
inline constexpr std::string_view kPopupTime = "mytime";
inline constexpr std::string_view kPopupMove = "move";
/// The spawner's pop-up amount.
inline constexpr std::string_view kSpawnerCoins = "coins";

// Tags.
inline constexpr std::string_view kFinishTag = "maali";

} // namespace ks::modes::names
