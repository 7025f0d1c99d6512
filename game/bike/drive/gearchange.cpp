/*
 * Serves both gear buttons with one component: every press looks up the BikeControl on "mopo"
 * afresh, and isup alone chooses the direction.
 */
#include "game/bike/drive/gearchange.h"

#include "engine/core/world.h"
#include "game/bike/drive/BikeControl.h"

namespace ks {

void gearchange::describe(Describe<gearchange>& d) {
    d.name("gearchange").field("isup", &gearchange::isup).method("changegear", &gearchange::changegear);
}

void gearchange::changegear() {
    BikeControl& bike = world().require("mopo").requireComponent<BikeControl>();
    if (isup != 0)
        bike.ShiftUp();
    else
        bike.ShiftDown();
}

} // namespace ks
