#pragma once
// The ride bike models: one builder makes every model of content/data/bikes from its description, and
// registers it as a template under its resource name.
#include <memory>

#include "content/bike/bike_paint.h"
#include "content/data/bikes.h"
#include "engine/core/world.h"

namespace ks::content {

/// Template name of the wheels' dust and skid particles the bikes make on first ground contact.
inline constexpr const char* kWheelParticleTemplate = "wheelparticles";

/// Child 0 of every model: the group of its live parts (sounds, wheel particles) that a pause switches off.
inline constexpr const char* kLivePartsName = "liveparts";

/// Height of a model's root above flat ground when it rests on its wheels, metres: where to place it
/// so that it does not drop (a drop starts the drive model's coasting push).
float restingHeight(const BikeModel& model);

/// What a model is built for: the ride's driven bike, or the garage's showroom bike (no rider, no
/// physics, every part slot).
enum class BikeUse { Ride, Garage };

/// The pieces of a built look the builders go on from.
struct BikeLookParts {
    Object& body;
    Object& frontWheel;
    Object& rearWheel;
};

/// The visible bike under `root`: the body (its origin at the rear axle), both wheels with their rim
/// and disc holders, and the rear wheel's marker "takarenkaanpaikka".
BikeLookParts buildLook(World& world, Transform& root, const BikeModel& model, const BikePaint& paint,
                        BikeUse use);

/// Registers every described model, and the wheel particle template, with the world.
void registerBikeModels(World& world, std::shared_ptr<const BikePaint> paint);

} // namespace ks::content
