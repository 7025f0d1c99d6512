/*
 * Builds the garage as a single object that carries the sliderpaintchange component.
 */
#include "content/scenes/garage_scene.h"

#include "game/paint/sliderpaintchange.h"

namespace ks::content {

void buildGarageScene(World& world) {
    world.create("savepaintbutton").addComponent<sliderpaintchange>();
}

} // namespace ks::content
