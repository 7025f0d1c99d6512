#include "game/paint/sliderpaintchange.h"

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"

namespace ks {

using keys::OldPart;
using keys::Surface;
using keys::Tuning;

void sliderpaintchange::describe(Describe<sliderpaintchange>& d) {
    d.name("sliderpaintchange")
        .field("moponumero", &sliderpaintchange::moponumero)
        .field("specialpaint", &sliderpaintchange::specialpaint)
        .field("sticker", &sliderpaintchange::sticker)
        .method("alustavarit", &sliderpaintchange::alustavarit)
        .method("loadmopedcolors", &sliderpaintchange::loadmopedcolors);
}

void sliderpaintchange::start() {
    alustavarit();
}

// Every write below stays in the store's memory until the end of the frame, so a first start that
// is cut short leaves the saved game as empty as it was.
void sliderpaintchange::alustavarit() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.hasKey("varit"))
        return;
    prefs.setInt("varit", 1);
    for (int b = 0; b < kFirstRunBikes; ++b)
        firstRunBike(prefs, b);
    firstRunRecords(prefs);
    firstRunName(prefs);
}

void sliderpaintchange::firstRunBike(PreferenceStore& prefs, int bike) {
    struct Paint {
        Surface surface;
        float first[3];
    };
    static constexpr Paint kFixedPaint[] = {
        {Surface::Chassis, {0.1f, 0.1f, 0.1f}},
        {Surface::Rim1, {0.1f, 0.1f, 0.1f}},
        {Surface::Rim2, {0.1f, 0.3f, 0.1f}},
    };
    for (const Paint& p : kFixedPaint)
        for (int c = 1; c <= 3; ++c)
            prefs.setFloat(keys::colour(bike, p.surface, c), p.first[c - 1]);
    for (int c = 1; c <= 3; ++c)
        prefs.setFloat(keys::colour(bike, Surface::Body, c), world().random().range(0.1f, 0.9f));
    for (Tuning t : {Tuning::Nitro, Tuning::Camshaft, Tuning::Wheel, Tuning::Air})
        prefs.setFloat(keys::tuning(bike, t), 1.0f);
    constexpr OldPart kOldParts[] = {OldPart::Rim,        OldPart::Exhaust, OldPart::Brake,
                                     OldPart::Suspension, OldPart::Turbo,   OldPart::Nitro};
    for (OldPart p : kOldParts)
        prefs.setInt(keys::oldPart(bike, p), 1);
    for (OldPart p : kOldParts)
        prefs.setInt(keys::oldPartPaid(bike, p), 1);
}

void sliderpaintchange::firstRunRecords(PreferenceStore& prefs) {
    prefs.setFloat("reaction", 1.0f);
    for (const char* best : {"besttime4", "besttime4manual", "besttime8", "besttime1"})
        prefs.setFloat(best, 666.0f);
}

void sliderpaintchange::firstRunName(PreferenceStore& prefs) {
    prefs.setString("myname", "Gamer" + std::to_string(world().random().range(0, 1999999)));
    showName(prefs.getString("myname"));
    prefs.setString(keys::rider(keys::Rider::Name, 30), prefs.getString("myname"));
}

// The name menu's label; a garage built without it still gets its saved game.
void sliderpaintchange::showName(const std::string& name) {
    guarded([&] { world().require("nametext").requireComponent<Text>().text = name; });
}

void sliderpaintchange::loadmopedcolors() {
    loadColours();
    specialpaint = world().prefs().getInt(keys::paintMopo(moponumero));
    sticker = world().prefs().getInt(keys::stickerMopo(moponumero));
    showSpecialPaint();
    showSticker();
}

// Saved as red, blue, green; drawn as red, green, blue.
void sliderpaintchange::loadColours() {
    const std::pair<Surface, Material*> surfaces[] = {
        {Surface::Chassis, chassismaterial.get()}, {Surface::Rim1, vanne1material.get()},
        {Surface::Rim2, vanne2material.get()},     {Surface::Body, bodymaterial.get()},
        {Surface::Seat, seatmaterial.get()},
    };
    const PreferenceStore& prefs = world().prefs();
    for (auto [surface, material] : surfaces) {
        if (!material)
            continue;
        auto c = [&](int component) { return prefs.getFloat(keys::colour(moponumero, surface, component)); };
        material->colour = Vec4(c(1), c(3), c(2), 1.0f);
    }
}

void sliderpaintchange::showSpecialPaint() {
    if (specialpaint < 1 || specialpaint > kSpecialPaintCount)
        return;
    const auto& paint = specialpaints[static_cast<std::size_t>(specialpaint)];
    for (Object* o : world().findAllWithTag("body1"))
        if (auto* r = o->getComponent<MeshRenderer>())
            r->setMaterial(paint);
}

void sliderpaintchange::showSticker() {
    if (sticker < 1 || sticker > kStickerCount)
        return;
    world().require("stickerparent").transform().child(sticker - 1).object().setActive(true);
}

} // namespace ks
