#include "content/ride/ride_crash.h"

#include "content/bike/effects/effects.h"
#include "content/bike/rider/rider_templates.h"
#include "content/common/shape.h"
#include "content/menus/ride_menu.h"
#include "engine/physics/box_collider.h"
#include "engine/render/primitives.h"
#include "game/ride/bikespawn.h"

namespace ks::content {

namespace {

const Vec3 kObstacleSize{0.6f, 0.9f, 2.5f};

void addObstacles(World& world) {
    auto mesh = primitives::box(kObstacleSize);
    auto paint = Material::create("obstacle", Vec4(0.95f, 0.45f, 0.05f, 1));
    for (float x : kObstacleAt) {
        Object& o = shape(world, "obstacle", mesh, paint, nullptr, Vec3(x, kObstacleSize.y / 2, 0));
        o.setTag("este");
        o.addComponent<BoxCollider>().size = kObstacleSize;
    }
}

void setUpSpawner(World& world) {
    Object& spawner = world.require("bikespawn");
    bikespawn* s = spawner.getComponent<bikespawn>();
    if (!s)
        s = &spawner.addComponent<bikespawn>();
    s->coinprefab = kPopupTemplate;
    s->explosion = "explosion";
    s->playerrigid = kRiderRagdoll;
}

} // namespace

void addRideCrashObjects(World& world) {
    addObstacles(world);
    // The ground of the course, and of the tracks 7 to 9, that fallen parts settle under.
    place(world, "Bottom", nullptr, Vec3(0));
    place(world, "Bottom2", nullptr, Vec3(0));
    setUpSpawner(world);
    buildRideMenu(world);
}

} // namespace ks::content
