#include "content/content.h"

#include "content/bikes/bike_model.h"
#include "content/effects/effects.h"
#include "content/garage/league_window.h"
#include "content/modes/drag/drag_templates.h"
#include "content/ride/ride_scene.h"
#include "content/ride/ride_spawner.h"
#include "content/rider/rider_templates.h"
#include "content/scenes/garage_scene.h"

namespace ks::content {

void registerAll(World& world) {
    auto paint = BikePaint::make();
    registerGarageScene(world, paint);
    registerRideScene(world, paint);
    registerSpawnerTemplates(world);
    registerBikeModels(world, paint);
    registerDragTemplates(world, paint);
    registerRiderTemplates(world);
    registerEffects(world);
    registerLeagueTemplates(world);
}

} // namespace ks::content
