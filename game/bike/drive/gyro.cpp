#include "game/bike/drive/gyro.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace ks {

void gyro::describe(Describe<gyro>& d) {
    d.name("gyro").field("gyropower", &gyro::gyropower);
}

void gyro::start() {
    // The input system reads the motion sensors whenever the device has them: nothing to switch on.
}

void gyro::update() {
    if (Input* input = world().system<Input>())
        gyropower = input->acceleration().x;
}

} // namespace ks
