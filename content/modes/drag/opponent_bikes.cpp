// The opponent bikes: one builder for every type, from the look of the ride model of that number.
#include <string>

#include "content/bike/bike_parts.h"
#include "content/common/shape.h"
#include "content/data/bikes.h"
#include "content/modes/drag/drag_templates.h"
#include "engine/render/primitives.h"
#include "game/common/ranges.h"

namespace ks::content {

namespace {

/// The model's root sits this far above its wheel centres (as the ride models).
constexpr float kRootAboveWheels = 0.55f;
// The variants of a part share one mesh, so this scale and the accent paint are what tell them
// apart. A variant without an entry here would get scale 0 and vanish.
constexpr float kVariantScale[kVariantCount] = {1.0f, 1.15f, 0.9f, 1.3f, 1.08f};

/// A holder with one child per variant, the first shown; `shown` < 0 shows none.
Object& holder(World& world, const char* name, Transform* parent, Vec3 at, int count, int first, int shown,
               const std::shared_ptr<Mesh>& mesh, const BikePaint& paint) {
    Object& h = place(world, name, parent, at);
    for (int i = 0; i < count; ++i) {
        // Children before `first` come out negative and are clamped to variant 0 for paint and
        // scale. With `first` 1, children 0 and 1 would both look like variant 0; with 0, child
        // and variant numbers agree.
        int variant = i - first;
        Object& v = shape(world, std::string(name) + "v" + std::to_string(i), mesh,
                          paint.of(Surface::Accent, variant < 0 ? 0 : variant), &h.transform(), Vec3(0));
        // The remainder keeps the lookup inside the table when a holder has more children than
        // there are scales.
        v.transform().setLocalScale(Vec3(kVariantScale[(variant < 0 ? 0 : variant) % kVariantCount]));
        v.setActive(i == shown);
    }
    return h;
}

/// The rear wheel: child 0 its tyre, children 1 to 5 its rims; the front: children 0 to 4 its rims,
/// then its tyre. Variant 1's rim shows.
Object& wheel(World& world, const char* name, Transform& root, Vec3 at, const BikeLook& l,
              const BikePaint& paint, bool rear) {
    Object& w = place(world, name, &root, at);
    // A cylinder stands along y; this lays its axis across the bike, whose length runs along z.
    Vec3 across(0, 0, 90);
    auto tyre = [&] {
        shape(world, "tyre", primitives::cylinder(l.wheelRadius, l.tyreWidth, 20), paint.tyre, &w.transform(),
              Vec3(0), across);
    };
    if (rear)
        tyre();
    // Slightly wider than the tyre, because the tyre is a solid cylinder and would otherwise hide
    // the rim inside it.
    auto rim = primitives::cylinder(l.wheelRadius * 0.7f, l.tyreWidth * 1.1f, 10);
    for (int v = 0; v < kVariantCount; ++v) {
        Object& r = shape(world, "rim" + std::to_string(v + 1), rim, paint.of(Surface::Accent, v),
                          &w.transform(), Vec3(0), across);
        // Leaves y, the cylinder's axis, alone, so each rim keeps its width. The largest scale
        // gives 0.7 * 1.3 = 0.91 of the wheel radius, still inside the tyre.
        r.transform().setLocalScale(Vec3(kVariantScale[v], 1.0f, kVariantScale[v]));
        r.setActive(v == 0);
    }
    if (!rear)
        tyre();
    return w;
}

// Builds one bike around a root above the wheels, with z as its forward direction. `type` indexes
// the bike models unchecked, so it must be a valid model number.
Object& buildOpponent(World& world, int type, const BikePaint& paint) {
    const BikeLook& l = bikeModels()[static_cast<size_t>(type)].look;
    // Heights in the look count from the wheel centres, so each is added to this: a height of 0.6
    // lands at local y 0.05.
    float axle = -kRootAboveWheels;
    float half = l.wheelbase / 2;
    Object& root = world.create("vastus" + std::to_string(type));
    Transform& t = root.transform();
    Object& tank = shape(world, "tank", primitives::box(l.bodySize), paint.body, &t,
                         Vec3(0, axle + l.bodyHeight, half * 0.2f));
    tank.setTag("vastusbody");
    Object& fairing = shape(world, "fairing", primitives::sphere(1.0f, 14, 8), paint.body, &t,
                            Vec3(0, axle + l.bodyHeight + 0.08f, half * 0.8f));
    // The mesh is a unit sphere, so the look's fairing vector gives the half size along each axis.
    fairing.transform().setLocalScale(l.fairing);
    fairing.setTag("vastusbody");
    shape(world, "seat", primitives::box(Vec3(0.22f, 0.07f, l.seatLength)), paint.seat, &t,
          Vec3(0, axle + l.seatHeight, -half * 0.45f));
    auto frame = primitives::box(Vec3(0.08f, 0.08f, l.wheelbase * 0.8f));
    holder(world, "chassisparenta", &t, Vec3(0, axle + 0.15f, 0), kVariantCount, 0, 0, frame, paint);
    auto pipe = primitives::cylinder(0.05f, 0.6f, 8);
    Object& pipes = holder(world, "putkenpaikka1a", &t, Vec3(0.16f, axle + 0.05f, -half * 0.5f),
                           kVariantCount, 0, 0, pipe, paint);
    // Tilts the holder, not its children, so each pipe variant lies back at the same angle.
    pipes.transform().setLocalEulerAngles(Vec3(80, 0, 0));
    // Passing -1 matches no child, so the bike starts without a visible bottle.
    holder(world, "nitronpaikkaa", &t, Vec3(-0.15f, axle + 0.2f, -half * 0.1f), kVariantCount, 0, -1,
           primitives::cylinder(0.06f, 0.3f, 8), paint);
    holder(world, "turbonpaikkaa", &t, Vec3(0.15f, axle + 0.25f, half * 0.3f), 2, 0, 0,
           primitives::sphere(0.09f, 10, 6), paint);
    wheel(world, "WheelFront1a", t, Vec3(0, axle, half), l, paint, false);
    // Starts short of its final place: with a wheelbase of 1.4 it sits at z -0.63, while the
    // marker below is at -0.7.
    wheel(world, "WheelBack1a", t, Vec3(0, axle, -half * 0.9f), l, paint, true);
    // Where the rear wheel belongs: the fitting moves it there.
    place(world, "takarenkaanpaikka2", &t, Vec3(0, axle, -half));
    return root;
}

} // namespace

// Nothing is built here; each template builds its bike when called. The captures are copies: the
// shared pointer keeps the paint alive for later calls, and `type` outlives the loop.
void registerOpponentBikes(World& world, std::shared_ptr<const BikePaint> paint) {
    for (int type = 0; type < static_cast<int>(bikeModels().size()); ++type)
        world.registerTemplate("vastus" + std::to_string(type),
                               [paint, type](World& w) -> Object& { return buildOpponent(w, type, *paint); });
}

} // namespace ks::content
