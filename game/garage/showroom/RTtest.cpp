/*
 * Sets this object's raw image to the texture of "renderimage", first without delay and then every
 * `refresh` seconds, so a texture replaced there appears here at the next repeat.
 */
#include "game/garage/showroom/RTtest.h"

#include "engine/core/world.h"
#include "engine/ui/raw_image.h"

namespace ks {

void RTtest::describe(Describe<RTtest>& d) {
    d.name("RTtest")
        .field("refresh", &RTtest::refresh)
        .method("SimulateRenderTexure", &RTtest::SimulateRenderTexure);
}

void RTtest::start() {
    invokeRepeating("SimulateRenderTexure", 0.0f, refresh);
}

void RTtest::SimulateRenderTexure() {
    object().requireComponent<RawImage>().texture =
        world().require("renderimage").requireComponent<RawImage>().texture;
}

} // namespace ks
