#include "content/content.h"

#include "content/demo/demo.h"

namespace ks::content {

void registerAll(World& world) {
    world.registerScene(kGarageScene, "garage", [](World&) {});
    world.registerScene(kRideScene, "ride", [](World&) {});
    registerDemo(world);
}

} // namespace ks::content
