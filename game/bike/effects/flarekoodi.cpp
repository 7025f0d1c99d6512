#include "game/bike/effects/flarekoodi.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace ks {

void flarekoodi::describe(Describe<flarekoodi>& d) {
    d.name("flarekoodi").field("mytime", &flarekoodi::mytime).field("paalla", &flarekoodi::paalla);
}

void flarekoodi::fixedUpdate() {
    mytime += 1.0f;
    if (mytime > kPeriod)
        toggle();
}

// Until the first switch the renderer keeps what the scene gave it; the first switch lights it.
void flarekoodi::toggle() {
    paalla = paalla == 0.0f ? 1.0f : 0.0f;
    mytime = 0.0f;
    object().requireComponent<MeshRenderer>().setEnabled(paalla == 1.0f);
}

} // namespace ks
