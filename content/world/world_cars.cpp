#include "content/world/world_cars.h"

#include <memory>
#include <string>

#include "content/common/shape.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/primitives.h"
#include "game/world/traffic/car2.h"

namespace ks::content {

namespace {

constexpr float kWheelRadius = 0.35f;
constexpr float kWheelWidth = 0.25f;
// A car's body box slides on the street as its wheels would roll: light enough that its own push (a force
// of 2.5 or 4.5) outdoes the street's friction on it (3.5 for each unit of mass) and takes it up to speed.
constexpr float kCarMass = 0.25f;
// The cars whose top speed follows the bike (the road's own car and the tunnel's group): little enough air
// that the fastest bike's car reaches its 48.
constexpr float kTopSpeedCarDrag = 0.05f;

/// Length, height and width of a box as a size along the model's own axes.
Vec3 along(Vec3 lhw, Travel travel) {
    return travel == Travel::AlongX ? Vec3(lhw.x, lhw.y, lhw.z) : Vec3(lhw.z, lhw.y, lhw.x);
}

Vec3 shifted(float d, Travel travel) {
    return travel == Travel::AlongX ? Vec3(d, 0, 0) : Vec3(0, 0, d);
}

void addWheel(World& world, const CarPaints& paints, Transform& car, const CarLook& look, Travel travel,
              float front, float side) {
    float below = -0.5f * look.body.y;
    Vec3 at = travel == Travel::AlongX ? Vec3(front, below, side) : Vec3(side, below, front);
    Object& pivot = place(world, "wheel", &car, at);
    // The cylinder stands along y: laid across the travel, it rolls about its pivot's axle.
    Vec3 lay = travel == Travel::AlongX ? Vec3(90, 0, 0) : Vec3(0, 0, 90);
    shape(world, "tyre", primitives::cylinder(kWheelRadius, kWheelWidth, 12), paints.tyre, &pivot.transform(),
          Vec3(0), lay);
}

Object& buildEndlessCar(World& world, const CarPaints& paints) {
    // Drives along its own right axis, as the road places it: along the course.
    const CarLook& look = kCarLooks[0];
    Object& car = carModel(world, paints, 0, Travel::AlongX, nullptr, Vec3(0));
    car.setName(kEndlessCarTemplate);
    addCarBody(car, look, Travel::AlongX, kTopSpeedCarDrag);
    car.addComponent<car2>();
    return car;
}

Object& buildCarGroup(World& world, const CarPaints& paints) {
    Object& group = world.create(kCarGroupTemplate);
    for (int i = 0; i < 3; ++i) {
        const CarLook& look = kCarLooks[static_cast<size_t>(i)];
        Object& car =
            carModel(world, paints, i, Travel::AlongX, &group.transform(), Vec3(9.0f * i, 0.2f * i, 0));
        addCarBody(car, look, Travel::AlongX, kTopSpeedCarDrag);
        car.addComponent<car2>();
    }
    return group;
}

Object& buildPigGroup(World& world, const CarPaints& paints) {
    Object& herd = world.create(kPigGroupTemplate);
    const auto& pink = paints.pig;
    for (int i = 0; i < 4; ++i) {
        Vec3 at(2.2f * i, 0.0f, (i % 2) * 1.5f);
        Object& pig =
            shape(world, "pig", primitives::box(Vec3(1.1f, 0.6f, 0.6f)), pink, &herd.transform(), at);
        shape(world, "snout", primitives::box(Vec3(0.35f, 0.35f, 0.4f)), pink, &pig.transform(),
              Vec3(0.65f, 0.15f, 0));
        pig.addComponent<BoxCollider>().size = Vec3(1.1f, 0.6f, 0.6f);
        auto& body = pig.addComponent<Rigidbody>();
        body.mass = 60.0f;
        body.constraints = FreezeRotation;
    }
    return herd;
}

} // namespace

std::shared_ptr<const CarPaints> makeCarPaints() {
    auto p = std::make_shared<CarPaints>();
    for (size_t i = 0; i < kCarLooks.size(); ++i)
        p->paint[i] = Material::create(std::string("car") + kCarLooks[i].name, kCarLooks[i].colour);
    p->tyre = Material::create("cartyre", rgb(0.08f, 0.08f, 0.08f));
    p->glass = Material::create("carglass", rgb(0.2f, 0.25f, 0.3f));
    p->pig = Material::create("pig", rgb(0.95f, 0.65f, 0.65f));
    return p;
}

Object& carModel(World& world, const CarPaints& paints, int lookIndex, Travel travel, Transform* parent,
                 Vec3 position, Vec3 euler) {
    const CarLook& look = kCarLooks[static_cast<size_t>(lookIndex)];
    Object& car = place(world, look.name, parent, position, euler);
    Object& body = shape(world, "body", primitives::box(along(look.body, travel)),
                         paints.paint[static_cast<size_t>(lookIndex)], &car.transform(), Vec3(0));
    shape(world, "cabin", primitives::box(along(look.cabin, travel)), paints.glass, &body.transform(),
          shifted(look.cabinShift, travel) + Vec3(0, 0.5f * (look.body.y + look.cabin.y), 0));
    float front = 0.5f * look.body.x - 0.7f;
    float side = 0.5f * look.body.z - 0.1f;
    addWheel(world, paints, car.transform(), look, travel, front, side);
    addWheel(world, paints, car.transform(), look, travel, front, -side);
    addWheel(world, paints, car.transform(), look, travel, -front, side);
    addWheel(world, paints, car.transform(), look, travel, -front, -side);
    return car;
}

void addCarBody(Object& car, const CarLook& look, Travel travel, float drag) {
    Vec3 size = along(look.body, travel) + Vec3(0, 2 * kWheelRadius, 0);
    auto& box = car.addComponent<BoxCollider>();
    box.size = size;
    box.center = Vec3(0, -kWheelRadius, 0);
    auto& body = car.addComponent<Rigidbody>();
    body.mass = kCarMass;
    body.drag = drag;
    body.constraints = FreezeRotation;
}

void registerWorldCars(World& world, std::shared_ptr<const CarPaints> paints) {
    world.registerTemplate(kEndlessCarTemplate,
                           [paints](World& w) -> Object& { return buildEndlessCar(w, *paints); });
    world.registerTemplate(kCarGroupTemplate,
                           [paints](World& w) -> Object& { return buildCarGroup(w, *paints); });
    world.registerTemplate(kPigGroupTemplate,
                           [paints](World& w) -> Object& { return buildPigGroup(w, *paints); });
}

} // namespace ks::content
