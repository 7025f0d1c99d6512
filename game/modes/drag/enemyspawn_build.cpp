// enemyspawn: the opponent's bike, placed, then painted, then fitted with its part variants.
#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "game/common/paint_steps.h"
#include "game/common/ranges.h"
#include "game/modes/drag/enemyspawn.h"

namespace ks {

namespace {

// This offset is added to the world position of "enemyplacee", so it runs along the world x axis
// however that object is turned.
constexpr Vec3 kBesideSpawnPoint{1.0f, 0.0f, 0.0f};
constexpr Vec3 kAlongStrip{0.0f, 90.0f, 0.0f};
/// A raised type goes no higher.
constexpr int kTopRaisedType = 12;
/// Special paints 1 to 15 as numbered; every other number is paint 16.
constexpr int kSpecialPaints = 16;

} // namespace

// Replaces any earlier "vastusmopo" with a new one. When isgarage is 1, challengenumber and
// moponumero are used as they already stand; otherwise both are worked out here from the current
// heat.
void enemyspawn::spawnenemy() {
    if (Object* old = world().find("vastusmopo"))
        world().destroy(*old);
    if (isgarage != 1) {
        // A run outside the heats is pulled to the nearest one, so -1 reads slot 0.
        int slot = std::clamp(run, 0, kHeats - 1);
        // Rider ids count from 1 and the bike tables from 0: id 5 reads entry 4.
        challengenumber = enemylist[static_cast<size_t>(slot)] - 1;
        moponumero = bikeType(tableAt(enemybiketype, challengenumber));
    }
    Transform& place = world().require("enemyplacee").transform();
    Object& bike = world().instantiate("vastus" + std::to_string(moponumero),
                                       place.position() + kBesideSpawnPoint, quatFromEuler(kAlongStrip));
    // The next call finds and destroys the bike by this name.
    bike.setName("vastusmopo");
    bike.transform().setParent(&place, true);
    tuunaagarages();
}

// Raises the opponent's bike as the days pass: nothing up to day 100, one type up to day 200, two
// after that. Type 11 on day 250 would be 13 and is cut to 12.
int enemyspawn::bikeType(int tableType) const {
    if (day <= 100)
        return tableType;
    return std::min(tableType + (day <= 200 ? 1 : 2), kTopRaisedType);
}

void enemyspawn::tuunaagarages() {
    startRoutine(paintStage());
}

Routine enemyspawn::paintStage() {
    co_await wait(kStageDelay);
    int k = tableAt(color, challengenumber);
    // Paint number 3 takes cell 2, while 0, 16 or 40 all take cell 15.
    const std::shared_ptr<Material>& paint =
        specialpaint[static_cast<size_t>(k >= 1 && k < kSpecialPaints ? k - 1 : kSpecialPaints - 1)];
    paintTagged(world(), "vastusbody", paint, respawns);
    // Fitting is started only once the paint is on, about 0.2 s after the bike was placed.
    tuunaagarages2();
}

void enemyspawn::tuunaagarages2() {
    startRoutine(fittingStage());
}

Routine enemyspawn::fittingStage() {
    co_await wait(kStageDelay);
    int c = challengenumber;
    int rim = tableAt(rims, c);
    // Variant numbers below 2 or above kVariantCount leave the part as the bike was built.
    if (rim >= 2 && rim <= kVariantCount) {
        // The back wheel's variants sit one child later than the front's: rim 3 shows child 3 at
        // the back and child 2 in front. Child 0 of the back holder is left untouched.
        showVariant("WheelBack1a", 1, 5, rim);
        showVariant("WheelFront1a", 0, 4, rim - 1);
    }
    int frame = tableAt(chasis, c);
    if (frame >= 2 && frame <= kVariantCount)
        showVariant("chassisparenta", 0, 4, frame - 1);
    Transform& wheel = world().require("WheelBack1a").transform();
    Vec3 at = wheel.position();
    // Only x comes from "takarenkaanpaikka2"; the wheel keeps its own y and z.
    wheel.setPosition(Vec3(world().require("takarenkaanpaikka2").transform().position().x, at.y, at.z));
    int exhaust = tableAt(motor, c);
    if (exhaust >= 2 && exhaust <= kVariantCount)
        showVariant("putkenpaikka1a", 0, 4, exhaust - 1);
    // The nitro bottle and the turbo are shown only on the garage bike.
    if (isgarage == 1) {
        int bottle = tableAt(nitro, c);
        if (bottle >= 2 && bottle <= kVariantCount)
            showVariant("nitronpaikkaa", 0, 4, bottle - 1);
        if (tableAt(turbo, c) != 0)
            world().require("turbonpaikkaa").transform().child(1).object().setActive(true);
    }
}

// Shows one child of the holder and hides the others from first to last, both ends included.
void enemyspawn::showVariant(std::string_view holder, int first, int last, int child) {
    Transform& h = world().require(holder).transform();
    for (int i = first; i <= last; ++i)
        h.child(i).object().setActive(i == child);
}

// An index outside the table is logged and answered with the last entry, or 0 when the table is
// empty, so callers need no range check.
int enemyspawn::tableAt(const std::vector<int>& table, int index) const {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        log::warn("enemyspawn: opponent index {} is outside its tables; using the last entry", index);
        return table.empty() ? 0 : table.back();
    }
    return table[static_cast<size_t>(index)];
}

int enemyspawn::nitroOf(int index) const {
    return tableAt(nitro, index);
}

} // namespace ks
