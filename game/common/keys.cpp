/*
 * Joins words and numbers into the key texts of the saved game. The word overloads turn an enum
 * value into its text, and the builders pass that text and plain decimal numbers to four small
 * helpers that differ only in joining order. Nothing separates the parts and no number is checked,
 * so callers must keep to the ranges for which the keys stay distinct.
 */
#include "game/common/keys.h"

#include <array>

namespace ks::keys {

namespace {

// The enumerator's numeric value is the index, so each word list must keep the order of its enum
// in keys.h; swapping two words would silently read and write the wrong keys. A value past the end
// of the list makes at() throw std::out_of_range. The result views a string literal, so it
// outlives the temporary array.
template <class E, std::size_t N> std::string_view pick(const std::array<std::string_view, N>& words, E e) {
    return words.at(static_cast<std::size_t>(e));
}

std::string num(int n) {
    return std::to_string(n);
}

// The joining orders of the key families.
std::string numberWord(int n, std::string_view w) {
    return num(n).append(w);
}
std::string wordNumber(std::string_view w, int n) {
    return std::string(w).append(num(n));
}
std::string numberWordNumber(int a, std::string_view w, int b) {
    return numberWord(a, w).append(num(b));
}
std::string wordNumberWord(std::string_view w1, int n, std::string_view w2) {
    return wordNumber(w1, n).append(w2);
}

} // namespace

std::string_view word(Upgrade kind) {
    return pick(std::array<std::string_view, 4>{"motor", "rpm", "suspension", "turbo"}, kind);
}
std::string_view word(Tuning kind) {
    return pick(std::array<std::string_view, 4>{"nitroamount", "camshaftamount", "wheelamount", "airamount"},
                kind);
}
std::string_view word(Surface surface) {
    return pick(std::array<std::string_view, 5>{"chassis", "rim1", "rim2", "body", "seat"}, surface);
}
std::string_view word(OldPart part) {
    // Two of these words also name upgrades, but the joining order keeps the keys apart: bike 3
    // has "3turbo" here and "mopo3turbo" there.
    return pick(std::array<std::string_view, 6>{"rim", "exhaust", "brake", "suspension", "turbo", "nitro"},
                part);
}
std::string_view word(Palette colour) {
    return pick(std::array<std::string_view, 3>{"bodycolor", "rimcolor", "chassiscolor"}, colour);
}
std::string_view word(Ghost value) {
    return pick(std::array<std::string_view, 7>{"positionx", "positiony", "positionz", "rotationx",
                                                "rotationy", "rotationz", "rotationw"},
                value);
}
std::string_view word(Rider value) {
    return pick(std::array<std::string_view, 5>{"enemyname", "enemypoints", "enemybike", "enemynumber",
                                                "enemyposition"},
                value);
}
std::string_view word(Ladder mark) {
    return pick(std::array<std::string_view, 2>{"maaunlocked", "maaunlockedd"}, mark);
}

std::string parts(int bike, int slot) {
    return numberWordNumber(bike, "parts", slot);
}
std::string partsPaid(int bike, int slot, int variant) {
    // Slot and variant stand side by side: bike 3, slot 11, variant 2 gives "3partspaid112". The
    // key stays unambiguous while the variant is a single digit.
    return numberWordNumber(bike, "partspaid", slot).append(num(variant));
}
std::string upgrade(int bike, Upgrade kind) {
    return wordNumberWord("mopo", bike, word(kind));
}
std::string upgradePaid(int bike, Upgrade kind) {
    // Extends the level's own key, so a change to upgrade moves both: "mopo3motor" and
    // "mopo3motorpaid".
    return upgrade(bike, kind).append("paid");
}
std::string tuning(int bike, Tuning kind) {
    return numberWord(bike, word(kind));
}
std::string colour(int bike, Surface surface, int component) {
    // A digit in the surface word is separate from the component: bike 3, Rim1, component 2 gives
    // "3rim1color2".
    return numberWord(bike, word(surface)).append("color").append(num(component));
}
std::string oldPart(int bike, OldPart part) {
    return numberWord(bike, word(part));
}
std::string oldPartPaid(int bike, OldPart part) {
    return oldPart(bike, part).append("paid");
}
std::string palette(int bike, Palette colour) {
    return numberWord(bike, word(colour));
}
std::string paintMopo(int bike) {
    return wordNumber("paintmopo", bike);
}
std::string stickerMopo(int bike) {
    return wordNumber("stickermopo", bike);
}
std::string unlocked(int model) {
    return wordNumber("unlocked", model);
}
std::string unlockedMaa(int track) {
    return wordNumber("unlockedmaa", track);
}
std::string ladder(Ladder mark, int opponent) {
    return wordNumber(word(mark), opponent);
}
std::string achiDone(int achievement) {
    return wordNumber("achidone", achievement);
}
std::string rider(Rider value, int id) {
    return wordNumber(word(value), id);
}
std::string enemyList(int slot) {
    return wordNumber("enemylist", slot);
}
std::string gamers(int series, int slot) {
    // Series 2, place 0 gives "gamers20"; with no separator, the place must stay a single digit
    // for the two numbers to be told apart.
    return wordNumber("gamers", series).append(num(slot));
}
std::string ghost(int map, Ghost value, int sample) {
    return numberWordNumber(map, word(value), sample);
}

} // namespace ks::keys
