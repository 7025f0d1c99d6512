/*
 * Holds the league's AI riders as a compile-time table and hands it out as a read-only view. Down
 * the rows the reaction time never gets shorter, while top speed and push force fall with each
 * row, so the order itself is the ranking. Rows are filled by position: reordering the fields of
 * DragRider would shift values between columns, often without a compile error. The array's length
 * is fixed at 29, so an extra row fails to compile, but a missing one would leave a zeroed rider
 * with a null name.
 */
#include "content/data/drag_riders.h"

#include <array>

namespace ks::content {

namespace {

// Pro riders (ids 1 to 8) hold well above a mid bike's top speed and launch sharply; Rookie riders
// (16 to 25) sit near a mid bike's speed, so a good launch beats them; Noob riders are slower still.
constexpr std::array<DragRider, 29> kRiders{{
    {"Viktor Salo", 0.18f, 178.0f, 210.0f, 12, 13, 5, 5, 5, 5, 1},
    {"Mira Kallio", 0.19f, 174.0f, 205.0f, 12, 7, 5, 5, 4, 5, 1},
    {"Jonas Brandt", 0.20f, 171.0f, 200.0f, 11, 3, 5, 4, 5, 4, 1},
    {"Aiko Tanabe", 0.21f, 168.0f, 195.0f, 11, 11, 4, 5, 5, 4, 1},
    {"Rafael Costa", 0.22f, 165.0f, 190.0f, 11, 5, 5, 4, 4, 4, 1},
    {"Lena Voss", 0.22f, 162.0f, 185.0f, 10, 9, 4, 4, 5, 4, 0},
    {"Tomas Rein", 0.24f, 158.0f, 178.0f, 10, 2, 4, 4, 4, 3, 1},
    {"Ines Marr", 0.25f, 155.0f, 172.0f, 10, 14, 4, 5, 3, 3, 0},
    {"Dario Fenn", 0.26f, 151.0f, 166.0f, 9, 6, 3, 4, 4, 3, 1},
    {"Kaja Lind", 0.27f, 148.0f, 160.0f, 9, 10, 4, 3, 4, 3, 0},
    {"Oskar Wiik", 0.28f, 145.0f, 155.0f, 9, 1, 3, 4, 3, 3, 0},
    {"Nadia Ferro", 0.29f, 142.0f, 150.0f, 8, 12, 3, 3, 4, 3, 1},
    {"Emil Dahl", 0.30f, 139.0f, 146.0f, 8, 4, 3, 3, 3, 2, 0},
    {"Sara Moll", 0.31f, 136.0f, 142.0f, 8, 15, 3, 3, 3, 2, 0},
    {"Pavel Horak", 0.33f, 133.0f, 138.0f, 7, 8, 2, 3, 3, 2, 1},
    {"Greta Sund", 0.35f, 129.0f, 134.0f, 7, 3, 3, 2, 2, 2, 0},
    {"Milo Ranta", 0.37f, 126.0f, 130.0f, 7, 16, 2, 3, 2, 2, 0},
    {"Tuula Berg", 0.38f, 123.0f, 126.0f, 6, 5, 2, 2, 3, 2, 0},
    {"Henri Lamb", 0.40f, 121.0f, 122.0f, 6, 11, 2, 2, 2, 1, 0},
    {"Olga Pirin", 0.41f, 119.0f, 118.0f, 6, 7, 2, 2, 2, 1, 1},
    {"Luca Brenn", 0.43f, 117.0f, 115.0f, 5, 2, 1, 2, 2, 1, 0},
    {"Nora Falk", 0.44f, 115.0f, 112.0f, 5, 9, 2, 1, 1, 1, 0},
    {"Ville Aho", 0.46f, 113.0f, 108.0f, 5, 14, 1, 1, 2, 1, 0},
    {"Petra Nyman", 0.48f, 111.0f, 105.0f, 4, 6, 1, 2, 1, 0, 0},
    {"Arvo Kivi", 0.50f, 109.0f, 102.0f, 4, 1, 1, 1, 1, 0, 0},
    {"Elsa Roos", 0.53f, 106.0f, 98.0f, 3, 10, 1, 1, 1, 0, 0},
    {"Kalle Mäki", 0.56f, 103.0f, 95.0f, 3, 4, 1, 1, 1, 0, 0},
    {"Sini Hoyer", 0.60f, 100.0f, 92.0f, 2, 12, 1, 1, 1, 0, 0},
    {"Jussi Palo", 0.65f, 97.0f, 90.0f, 1, 8, 1, 1, 1, 0, 0},
}};

} // namespace

// Id 1 is element 0 and id 29 element 28; the span does no range check of its own. Force over
// kOpponentMass gives the push before any drag: 210 / 10 = 21 for id 1, 90 / 10 = 9 for id 29.
std::span<const DragRider> dragRiders() {
    return kRiders;
}

} // namespace ks::content
