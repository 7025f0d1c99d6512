/*
 * Generates the ladder opponents' names and bikes by arithmetic on the opponent number n, without
 * random numbers, so an opponent is the same in every run. Names are built together once and kept;
 * a bike is worked out afresh on each call. Changing a list's length or order renames opponents.
 */
#include "content/data/ladder_names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ks::content {

namespace {

constexpr std::array<std::string_view, 37> kGiven{
    "Aaro",   "Bea",   "Cosmo",  "Dunja", "Elio", "Fenna", "Gus",   "Hilla",  "Ivo",   "Jorun",
    "Kasper", "Lumi",  "Matteo", "Nelli", "Otto", "Pia",   "Quinn", "Rasmus", "Saga",  "Tove",
    "Urho",   "Vilja", "Wim",    "Xena",  "Yrjo", "Zelda", "Alba",  "Bruno",  "Cilla", "Dag",
    "Edda",   "Frode", "Greta",  "Hugo",  "Iris", "Jalo",  "Kira"};
constexpr std::array<std::string_view, 41> kFamily{
    "Rautio",    "Vesterholm",  "Lahti",    "Brenner", "Koski",  "Maraval", "Sund",     "Okafor",   "Halme",
    "Turek",     "Kallberg",    "Nieminen", "Dufort",  "Sorsa",  "Ekdahl",  "Varga",    "Mattila",  "Roux",
    "Lindqvist", "Paavola",     "Castell",  "Heino",   "Strand", "Quist",   "Tamminen", "Ferreira", "Aho",
    "Grahn",     "Voutilainen", "Moreau",   "Kettu",   "Salmi",  "Bergman", "Ilves",    "Nordin",   "Pajari",
    "Wirta",     "Lund",        "Kaarto",   "Solberg", "Tuisku"};
/// One-word riders: nicknames the ladder is known by.
constexpr std::array<std::string_view, 23> kNicknames{
    "Torque",   "Sprocket", "Nitrous", "Clutch", "Redline", "Piston", "Wheelspin", "Burnout",
    "Throttle", "Kickback", "Dyno",    "Spark",  "Gearbox", "Camber", "Lowrider",  "Ratchet",
    "Octane",   "Backfire", "Chrome",  "Slick",  "Diesel",  "Rev",    "Turbo"};

// Numbers start at 1, so opponent n has the name at index n - 1.
std::vector<std::string> makeNames() {
    std::vector<std::string> names;
    names.reserve(kLadderOpponents);
    size_t nickname = 0;
    for (int n = 1; n <= kLadderOpponents; ++n) {
        // Every seventh a nickname, with a number once the list has come round.
        if (n % 7 == 0) {
            std::string name(kNicknames[nickname % kNicknames.size()]);
            // The count is 0 at n = 7, giving "Torque"; at n = 168 it is 23, which wraps to the
            // same word and adds 23 / 23 + 1, giving "Torque 2".
            if (nickname >= kNicknames.size())
                name += std::to_string(nickname / kNicknames.size() + 1);
            ++nickname;
            names.push_back(name);
            continue;
        }
        // Strides coprime with both lists' lengths give every pair at most once.
        std::string given(kGiven[static_cast<size_t>(n * 11) % kGiven.size()]);
        // n = 1 takes entries 11 and 17, "Lumi Roux". At n + 37 the given name returns but the
        // family name moves on by 630 % 41 = 15 places, so a pair first recurs after 37 * 41 =
        // 1517.
        std::string family(kFamily[static_cast<size_t>(n * 17 + n / kGiven.size()) % kFamily.size()]);
        names.push_back(given + " " + family);
    }
    return names;
}

} // namespace

const std::vector<std::string>& ladderNames() {
    // Built on the first call; later calls return the same vector.
    static const std::vector<std::string> names = makeNames();
    return names;
}

// The ranges noted below hold for n from 1 to 500. For n = 250, series is 2, step 2 and tier 12,
// so biketype is 12 * 17 / 24 = 8, rounded down, and nitro is 3.
OpponentBike ladderBike(int n) {
    int series = (n - 1) / 100;    // 0 to 4
    int step = (n - 1) % 100 / 20; // 0 to 4 within the series
    int tier = series * 5 + step;  // 0 to 24
    // tier / 5 is the series again; n adds 0 to 2, and the outer remainder wraps the result into 1
    // to 5.
    auto variant = [&](int salt) { return 1 + (tier / 5 + (n * salt) % 3) % 5; };
    return {
        .biketype = std::min(17, tier * 17 / 24),
        .color = 1 + (n * 7) % 16,
        .rims = variant(3),
        .motor = variant(5),
        .chasis = variant(2),
        .nitro = series >= 2 ? 1 + series : 1,
        .turbo = series >= 3 && n % 2 == 0 ? 1 : 0,
    };
}

} // namespace ks::content
