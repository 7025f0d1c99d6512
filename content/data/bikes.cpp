#include "content/data/bikes.h"

namespace ks::content {

namespace {

// Bike 0 is the small starter moped: short, light and slow-revving.
BikeModel starterMoped() {
    BikeModel m;
    m.index = 0;
    m.resource = "mopo1manki";
    m.look.wheelbase = 1.2f;
    m.look.wheelRadius = 0.28f;
    m.look.tyreWidth = 0.1f;
    m.look.bodySize = Vec3(0.28f, 0.24f, 0.7f);
    m.look.bodyHeight = 0.3f;
    m.look.seatLength = 0.5f;
    m.look.seatHeight = 0.38f;
    m.look.suitColour = Vec4(0.15f, 0.25f, 0.6f, 1.0f);
    m.look.helmetColour = Vec4(0.95f, 0.8f, 0.1f, 1.0f);
    m.tuning.mass = 1000.0f;
    m.tuning.springs = 80000.0f;
    m.tuning.maxWheelie = 35.0f;
    m.voice.firingHz = 32.0f;
    m.voice.harmonics = 7;
    m.voice.brightness = 0.55f;
    return m;
}

} // namespace

std::span<const BikeModel> bikeModels() {
    // The other models join this list in index order.
    static const std::vector<BikeModel> models = {starterMoped()};
    return models;
}

} // namespace ks::content
