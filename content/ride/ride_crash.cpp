#include "content/ride/ride_crash.h"

#include "content/bike/effects/effects.h"
#include "content/bike/rider/rider_templates.h"
#include "content/common/shape.h"
#include "content/menus/ride_menu.h"
#include "game/ride/bikespawn.h"

namespace ks::content {

namespace {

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
    // The ground of the course, and of the tracks 7 to 9, that fallen parts settle under.
    place(world, "Bottom", nullptr, Vec3(0));
    place(world, "Bottom2", nullptr, Vec3(0));
    setUpSpawner(world);
    buildRideMenu(world);
}

} // namespace ks::content
