#pragma once
// Saved-game key builders: every key with a number in it is made here, in its family's own order
// ("3parts11", "mopo3motor", "gamers20"), so no other code joins key texts.
#include <string>
#include <string_view>

namespace ks::keys {

/// Upgrade kinds, "mopo{b}motor" ...
enum class Upgrade { Motor, Rpm, Suspension, Turbo };
/// Tuning floats, "{b}nitroamount" ...
enum class Tuning { Nitro, Camshaft, Wheel, Air };
/// Painted surfaces, "{b}chassiscolor1" ...
enum class Surface { Chassis, Rim1, Rim2, Body, Seat };
/// Parts of the older six-part scheme, "{b}rim" ...
enum class OldPart { Rim, Exhaust, Brake, Suspension, Turbo, Nitro };
/// Colours of the older palette painter, "{b}bodycolor" ...
enum class Palette { Body, Rim, Chassis };
/// Values of one time-attack ghost sample, "{t}positionx{i}" ...
enum class Ghost { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, RotationW };
/// League rider values, "enemyname{id}" ...
enum class Rider { Name, Points, Bike, Number, Position };
/// Drag-ladder opponent marks: beaten "maaunlocked{c}", open "maaunlockedd{c}".
enum class Ladder { Beaten, Open };

/// The word each kind writes into its keys ("motor", "rim1", "positionx", "enemyname" ...).
std::string_view word(Upgrade kind);
std::string_view word(Tuning kind);
std::string_view word(Surface surface);
std::string_view word(OldPart part);
std::string_view word(Palette colour);
std::string_view word(Ghost value);
std::string_view word(Rider value);
std::string_view word(Ladder mark);

/// "{b}parts{s}": variant fitted in slot s of bike b.
std::string parts(int bike, int slot);
/// "{b}partspaid{s}{n}": variant n of slot s on bike b is paid for.
std::string partsPaid(int bike, int slot, int variant);
/// "mopo{b}motor" ...: upgrade level of bike b.
std::string upgrade(int bike, Upgrade kind);
/// "mopo{b}motorpaid" ...: highest upgrade level paid for.
std::string upgradePaid(int bike, Upgrade kind);
/// "{b}nitroamount" ...: tuning float of bike b.
std::string tuning(int bike, Tuning kind);
/// "{b}chassiscolor1" ...: colour component 1 (red), 2 (blue) or 3 (green) of a surface.
std::string colour(int bike, Surface surface, int component);
/// "{b}rim" ...: part number of the older scheme.
std::string oldPart(int bike, OldPart part);
/// "{b}rimpaid" ...: paid mark of the older scheme.
std::string oldPartPaid(int bike, OldPart part);
/// "{b}bodycolor" ...: colour chosen in the palette painter.
std::string palette(int bike, Palette colour);
/// "paintmopo{b}": special paint of bike b.
std::string paintMopo(int bike);
/// "stickermopo{b}": sticker of bike b.
std::string stickerMopo(int bike);
/// "unlocked{m}": bike m is owned.
std::string unlocked(int model);
/// "unlockedmaa{T}": track T is paid for.
std::string unlockedMaa(int track);
/// "maaunlocked{c}" / "maaunlockedd{c}": marks of drag-ladder opponent c.
std::string ladder(Ladder mark, int opponent);
/// "achidone{a}": reward of achievement a collected.
std::string achiDone(int achievement);
/// "enemyname{id}" ...: a league rider's value.
std::string rider(Rider value, int id);
/// "enemylist{k}": rider id in slot k of today's series.
std::string enemyList(int slot);
/// "gamers{N}{k}": rider id in place k of series N on the last race day.
std::string gamers(int series, int slot);
/// "{t}positionx{i}" ...: value of ghost sample i on time-attack map t.
std::string ghost(int map, Ghost value, int sample);

} // namespace ks::keys
