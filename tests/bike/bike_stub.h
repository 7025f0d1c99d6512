#pragma once
// A "mopo" whose drive model the test drives by hand: its BikeControl is switched off, so the fields
// the test sets are what the other components read.
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bike/drive/BikeControl.h"

namespace ks::test {

inline BikeControl& handDrivenBike(World& world, Vec3 position = {0, 0, 0}) {
    Object& bike = world.create("mopo");
    bike.transform().setPosition(position);
    Rigidbody& body = bike.addComponent<Rigidbody>();
    body.mass = 1000.0f;
    body.useGravity = false;
    BikeControl& drive = bike.addComponent<BikeControl>();
    drive.setEnabled(false);
    return drive;
}

} // namespace ks::test
