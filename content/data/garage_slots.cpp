/*
 * Computes where a garage bike carries its slot parts, from the proportions in its look.
 * Lengthwise places are mostly fractions of the wheelbase and heights mostly fractions of the body
 * height, so one table fits a short moped and a long drag bike. No x is negative: parts sit on the
 * centre line or on the side the ride camera sees. Nothing is cached; each call builds a new list.
 */
#include "content/data/garage_slots.h"

namespace ks::content {

std::vector<Holder> garageSlotHolders(const BikeLook& l) {
    // z runs from 0 at the rear axle to wb at the front one: with a wheelbase of 1.3 the handlebar
    // sits at 1.3 * 0.82 = 1.066.
    const float wb = l.wheelbase;
    // Measured up from the wheel centres; at 0.32 the handlebar is 0.59 above them.
    const float h = l.bodyHeight;
    // Cylinders and capsules are long in y until turned; this lays them along z.
    const Vec3 alongBike(90, 0, 0);
    // Lays the length along x, so a disc such as the sprocket faces sideways like a wheel.
    const Vec3 acrossBike(0, 0, 90);
    // slot: what the part is, shape, size, place, turn, surface, tag
    return {
        {"parts5", Primitive::Box, Vec3(0.05f, 0.3f, 0.05f), Vec3(0.08f, h * 0.4f, wb * 0.93f),
         Vec3(-20, 0, 0), Surface::Accent}, // front suspension
        {"parts6", Primitive::Box, Vec3(0.05f, 0.28f, 0.05f), Vec3(0.11f, h * 0.6f, wb * 0.14f),
         Vec3(-25, 0, 0), Surface::Accent}, // rear suspension
        {"parts7", Primitive::Cylinder, Vec3(0.08f, 0.1f, 0), Vec3(0.17f, h * 0.65f, wb * 0.72f), acrossBike,
         Surface::Accent}, // turbo
        {"parts8", Primitive::Box, Vec3(0.2f, 0.18f, 0.28f), Vec3(0.04f, h * 0.3f, wb * 0.5f), Vec3(0),
         Surface::Accent}, // engine
        {"parts9", Primitive::Cylinder, Vec3(0.04f, 0.55f, 0), Vec3(0.15f, h * 0.2f, wb * 0.12f), alongBike,
         Surface::Accent}, // exhaust
        {"parts10", Primitive::Capsule, Vec3(0.05f, 0.3f, 0), Vec3(0.18f, l.seatHeight - 0.14f, wb * 0.2f),
         alongBike, Surface::Accent}, // nitro
        {"parts11", Primitive::Box, Vec3(0.06f, 0.06f, wb * 0.55f), Vec3(0, h * 0.55f, wb * 0.5f),
         Vec3(-8, 0, 0), Surface::Chassis, kVariantCount, "chassis"}, // chassis
        {"parts12", Primitive::Box, Vec3(0.1f, 0.08f, 0.12f), Vec3(0.16f, h, wb * 0.64f), Vec3(0),
         Surface::Accent}, // air intake
        {"parts13", Primitive::Box, Vec3(0.62f, 0.035f, 0.035f), Vec3(0, h + 0.27f, wb * 0.82f), Vec3(0),
         Surface::Accent}, // handlebar
        {"parts14", Primitive::Cylinder, Vec3(0.12f, 0.02f, 0), Vec3(0.17f, 0, 0), acrossBike,
         Surface::Accent}, // rear sprocket
        {"parts15", Primitive::Box, Vec3(0.04f, 0.1f, 0.09f), Vec3(0.14f, 0.11f, 0.05f), Vec3(0),
         Surface::Accent}, // rear brake
        {"parts16", Primitive::Cylinder, Vec3(0.06f, 0.16f, 0), Vec3(0.16f, h * 0.7f, -0.2f), alongBike,
         Surface::Accent}, // silencer
        {"parts17", Primitive::Sphere, l.fairing * 1.12f, Vec3(0, h + 0.1f, wb * 0.9f), Vec3(0),
         Surface::Body, kVariantCount, "body1"}, // fairing
    };
}

} // namespace ks::content
