/*
 * Both click methods pass their colour to tint, which replaces the image's colour outright, so
 * repeated clicks do not darken it further. With childtoo at 1 the object needs a child 0 that has
 * an Image.
 */
#include "game/paint/nappivari.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace ks {

void nappivari::describe(Describe<nappivari>& d) {
    d.name("nappivari")
        .field("childtoo", &nappivari::childtoo)
        .method("clicknow", &nappivari::clicknow)
        .method("clicknow2", &nappivari::clicknow2);
}

void nappivari::clicknow() {
    tint(kPressed);
}

void nappivari::clicknow2() {
    tint(kReleased);
}

void nappivari::tint(Vec4 colour) {
    object().requireComponent<Image>().colour = colour;
    if (childtoo == 1)
        transform().child(0).object().requireComponent<Image>().colour = colour;
}

} // namespace ks
