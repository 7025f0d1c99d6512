/*
 * Makes one set of bike materials and gives the same set to the garage, ride, bike model and drag
 * registrations, so that they can share its colours. Calling `make` again for one of them would
 * hand it a set of its own. The other registrations need only the world.
 */
#include "content/content.h"

#include "content/bike/bike_model.h"
#include "content/bike/effects/effects.h"
#include "content/bike/rider/rider_templates.h"
#include "content/garage/garage_scene.h"
#include "content/garage/league_window.h"
#include "content/menus/video_overlay.h"
#include "content/modes/drag/drag_templates.h"
#include "content/modes/mode_courses.h"
#include "content/ride/ride_scene.h"
#include "content/ride/ride_spawner.h"
#include "content/world/endless_road.h"

namespace ks::content {

void registerAll(World& world) {
    auto paint = BikePaint::make();
    registerGarageScene(world, paint);
    registerRideScene(world, paint);
    registerSpawnerTemplates(world);
    registerWorldTemplates(world);
    registerBikeModels(world, paint);
    registerDragTemplates(world, paint);
    registerModeTemplates(world);
    registerRiderTemplates(world);
    registerEffects(world);
    registerLeagueTemplates(world);
    registerVideoOverlay(world);
}

} // namespace ks::content
