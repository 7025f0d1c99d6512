#include "content/content.h"

#include "content/demo/demo.h"
#include "content/scenes/garage_scene.h"

namespace ks::content {

void registerAll(World& world) {
    world.registerScene(kGarageScene, "garage", buildGarageScene);
    world.registerScene(kRideScene, "ride", [](World&) {});
    registerDemo(world);
}

} // namespace ks::content
