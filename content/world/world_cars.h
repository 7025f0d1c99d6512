#pragma once
// The ride world's car models and the car templates loaded by name: the endless road's own car, the
// traffic group a spawner releases, and the animal group.
#include <memory>

#include "content/data/world_road.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace ks::content {

/// Template names.
inline constexpr const char* kEndlessCarTemplate = "endlesscar";
inline constexpr const char* kCarGroupTemplate = "tunnelcars";
inline constexpr const char* kPigGroupTemplate = "pigherd";

/// The cars' shared materials: one paint per look, the tyres and the glass.
struct CarPaints {
    std::array<std::shared_ptr<Material>, kCarLooks.size()> paint;
    std::shared_ptr<Material> tyre;
    std::shared_ptr<Material> glass;
    std::shared_ptr<Material> pig;
};
/// Made once per run, shared by every template that draws a car.
std::shared_ptr<const CarPaints> makeCarPaints();

/// Which local axis a car model drives along; its wheels' axles lie across it.
enum class Travel { AlongX, AlongZ };

/// A car model under `parent`: child 0 the body (with its cabin), children 1 to 4 the wheels, each a
/// pivot that turns about the axle. Its origin is the body's centre.
Object& carModel(World& world, const CarPaints& paints, int look, Travel travel, Transform* parent,
                 Vec3 position, Vec3 euler = Vec3(0));

/// A physics car on a model: a rigid body with a box collider, kept upright.
void addCarBody(Object& car, const CarLook& look, Travel travel, float drag);

/// Registers the endless road's car, the car group and the animal group.
void registerWorldCars(World& world, std::shared_ptr<const CarPaints> paints);

} // namespace ks::content
