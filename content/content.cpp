#include "content/content.h"

namespace ks::content {

void registerAll(World& world) {
    world.registerScene(kGarageScene, "garage", [](World&) {});
    world.registerScene(kRideScene, "ride", [](World&) {});
}

} // namespace ks::content
