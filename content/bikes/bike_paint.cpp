/*
 * Creates the bikes' materials with their starting colours and returns them as one shared set. The
 * set is const, yet its pointers lead to mutable materials, so a holder can still tint them and
 * the change shows wherever the same material is drawn.
 */
#include "content/bikes/bike_paint.h"

namespace ks::content {

std::shared_ptr<const BikePaint> BikePaint::make() {
    auto p = std::make_shared<BikePaint>();
    p->chassis = Material::create("chassismaterial", Vec4(0.2f, 0.2f, 0.22f, 1));
    p->rim1 = Material::create("vanne1material", Vec4(0.7f, 0.7f, 0.74f, 1));
    p->rim2 = Material::create("vanne2material", Vec4(0.7f, 0.7f, 0.74f, 1));
    p->body = Material::create("bodymaterial", Vec4(0.9f, 0.55f, 0.1f, 1));
    p->seat = Material::create("seatmaterial", Vec4(0.05f, 0.05f, 0.05f, 1));
    p->tyre = Material::create("tyre", Vec4(0.04f, 0.04f, 0.04f, 1));
    p->metal = Material::create("metal", Vec4(0.55f, 0.56f, 0.6f, 1));
    p->flame = Material::create("flame", Vec4(1.0f, 0.55f, 0.15f, 0.9f));
    p->flame->shading = Shading::Unlit;
    p->flame->blend = Blend::Additive;
    p->dust = Material::create("dust", Vec4(0.6f, 0.58f, 0.55f, 0.5f));
    p->dust->shading = Shading::Unlit;
    p->dust->blend = Blend::Alpha;
    return p;
}

} // namespace ks::content
