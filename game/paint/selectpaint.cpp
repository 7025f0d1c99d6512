/*
 * Paints the tagged objects of one surface and passes the choice on to savepaint. select picks the
 * surface from isrim; the three paint methods then search by tag, change the materials and store
 * the colour number before asking for its price. The change is made on the objects at once, but
 * the saved game is written when savepaint sells it.
 */
#include "game/paint/selectpaint.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/paint/names.h"
#include "game/paint/paintcolors.h"
#include "game/paint/savepaint.h"

namespace ks {

namespace {

constexpr int kBodySurface = 0;
constexpr int kChassisSurface = 2;
constexpr int kKeepColour = 12;
/// The bike whose body and cross frame take lists of material slots.
constexpr int kCrossFrameBike = 6;

// Only slot 0 changes: a renderer with more slots keeps the rest, and one without slots gains its
// first.
void firstSlot(Object& o, const std::shared_ptr<Material>& m) {
    auto& r = o.requireComponent<MeshRenderer>();
    if (r.materials.empty())
        r.materials.push_back(m);
    else
        r.materials.front() = m;
}

} // namespace

void selectpaint::describe(Describe<selectpaint>& d) {
    d.name("selectpaint")
        .field("isrim", &selectpaint::isrim)
        .field("colornumber", &selectpaint::colornumber)
        .method("select", &selectpaint::select);
}

void selectpaint::select() {
    if (isrim == kBodySurface)
        paintBody(colornumber);
    else if (isrim == kChassisSurface)
        paintChassis(colornumber);
    else
        paintRims(colornumber);
}

int selectpaint::shownBike() const {
    return world().require(paint::kPaintButton).requireComponent<savepaint>().shownBike();
}

void selectpaint::paintBody(int n) {
    World& w = world();
    auto colour = w.require(paint::kPaintColors).requireComponent<paintcolors>().colour(n);
    respawns.clear();
    for (Object* o : w.findAllWithTag("body1"))
        respawns.emplace_back(*o);
    // Colour 12 and numbers outside the palette paint nothing, yet the number still goes to
    // savepaint below, where 12 leaves the price as it was.
    if (n != kKeepColour && colour) {
        const paintcolors& p = w.require(paint::kPaintColors).requireComponent<paintcolors>();
        for (Handle<Object>& h : respawns) {
            Object& o = *h;
            // On bike 6 the whole slot list is replaced, with the colour last: two slots for
            // Steer, three for the others.
            if (shownBike() != kCrossFrameBike)
                firstSlot(o, colour);
            else if (o.name() == "Steer")
                o.requireComponent<MeshRenderer>().materials = {p.reff, colour};
            else
                o.requireComponent<MeshRenderer>().materials = {p.reff, p.defaultmusta, colour};
        }
    }
    auto& save = w.require(paint::kPaintButton).requireComponent<savepaint>();
    save.savedbody = n;
    save.paint1(n);
}

void selectpaint::paintChassis(int n) {
    World& w = world();
    auto colour = w.require(paint::kPaintColors).requireComponent<paintcolors>().colour(n);
    respawns.clear();
    for (Object* o : w.findAllWithTag("chassis"))
        respawns.emplace_back(*o);
    if (n != kKeepColour && colour)
        for (Handle<Object>& h : respawns) {
            Object& o = *h;
            // This frame gets the colour in both of its slots; firstSlot would change just one.
            if (shownBike() == kCrossFrameBike && o.name() == "crossirunko")
                o.requireComponent<MeshRenderer>().materials = {colour, colour};
            else
                firstSlot(o, colour);
        }
    auto& save = w.require(paint::kPaintButton).requireComponent<savepaint>();
    save.savedchassis = n;
    save.paint3(n);
}

void selectpaint::paintRims(int n) {
    World& w = world();
    auto colour = w.require(paint::kPaintColors).requireComponent<paintcolors>().colour(n);
    respawns.clear();
    for (Object* o : w.findAllWithTag("rim")) {
        respawns.emplace_back(*o);
        // Colour 12 needs no test of its own, since the palette gives null for it.
        if (colour)
            firstSlot(*o, colour);
    }
    auto& save = w.require(paint::kPaintButton).requireComponent<savepaint>();
    save.savedrim = n;
    save.paint2(n);
}

} // namespace ks
