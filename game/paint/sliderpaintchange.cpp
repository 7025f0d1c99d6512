/*
 * Edits the paint of one bike, moponumero, and moves it between the sliders, the materials and the
 * saved game. The rows of rowOf tie a surface to its keys, material, working colour, button and
 * carbon slots, so choosing, loading and storing share the same code. loadmopedcolors fills the
 * working colours, updatecolor changes those of the surface in partnumber, and savecolor writes
 * all five surfaces back. A save therefore needs a load first, or it stores whatever the working
 * fields hold. Special paints replace the body's material as a whole and are kept as a number.
 */
#include "game/paint/sliderpaintchange.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/paint_steps.h"
#include "game/common/part_slots.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/paint/names.h"

namespace ks {

using keys::OldPart;
using keys::Surface;
using keys::Tuning;

namespace {

constexpr Vec4 kSelectedTint{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
constexpr Vec4 kOtherTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Vec3 kPopupPlace{0, -160, 0};
constexpr Vec3 kMenuHidden{9990, 150, 0};
constexpr Vec3 kNormalView{0.13f, -4.8f, 40.31f};

constexpr const char* kCarbonFairings = "Cant paint carbon fairings";

/// The special-paint buttons that only the body may use.
constexpr std::string_view kBodyOnlyButtons[] = {
    "selectpainta",   "selectpainta2",  "selectpainta3",  "selectpainta4", "selectpainta5",
    "selectpainta6",  "selectpainta7",  "selectpainta8",  "selectpainta9", "selectpainta10",
    "selectpainta11", "selectpainta12", "selectpainta15",
};

// The fold registers one name per index, such as ispaint0 and ispaint1, bound to the template
// method with that number, so a paint can be chosen by method name alone.
template <std::size_t... I> void describePaints(Describe<sliderpaintchange>& d, std::index_sequence<I...>) {
    (d.method("ispaint" + std::to_string(I), &sliderpaintchange::ispaint<static_cast<int>(I)>), ...);
}

template <std::size_t... I> void describeStickers(Describe<sliderpaintchange>& d, std::index_sequence<I...>) {
    (d.method("isticker" + std::to_string(I), &sliderpaintchange::isticker<static_cast<int>(I)>), ...);
}

} // namespace

/// One surface: its saved keys, material, working colour, button and the carbon that refuses it.
struct sliderpaintchange::SurfaceRow {
    int number;
    Surface surface;
    // A pointer to a field, not a value: the rows are static and shared, and the instance is
    // picked when a row is used.
    std::shared_ptr<Material> sliderpaintchange::*material;
    // In slider order, red, blue, green, which is also the order of the saved components 1 to 3.
    std::array<float sliderpaintchange::*, 3> working;
    std::string_view button;
    /// Refused when every one of these slots holds the carbon variant (none: never refused).
    std::array<int, 2> carbonSlots;
    // Null marks a surface that carbon cannot refuse.
    const char* message;
};

namespace {

using S = sliderpaintchange;

} // namespace

const sliderpaintchange::SurfaceRow* sliderpaintchange::rowOf(int surface) {
    // The rows must stand in the order of kChassis to kSeat, because the surface number is the
    // index. A surface with one slot names it twice so that both carbon tests agree; the rims name
    // front and rear and are refused when both are carbon. The seat's slots are not looked at, as
    // it has no message.
    static const SurfaceRow rows[] = {
        {kChassis,
         Surface::Chassis,
         &S::chassismaterial,
         {&S::storedchassis1, &S::storedchassis2, &S::storedchassis3},
         "selectchassispaint",
         {kChassisSlot, kChassisSlot},
         "Cant paint carbon chassis"},
        {kRim1,
         Surface::Rim1,
         &S::vanne1material,
         {&S::storedrim11, &S::storedrim12, &S::storedrim13},
         "selectvanne1paint",
         {kFrontRimSlot, kRearRimSlot},
         "Cant paint carbon rims"},
        {kRim2,
         Surface::Rim2,
         &S::vanne2material,
         {&S::storedrim21, &S::storedrim22, &S::storedrim23},
         "selectvanne2paint",
         {kFrontRimSlot, kRearRimSlot},
         "Cant paint carbon rims"},
        {kBody,
         Surface::Body,
         &S::bodymaterial,
         {&S::storedbody1, &S::storedbody2, &S::storedbody3},
         "selectbodypaint",
         {kFairingSlot, kFairingSlot},
         kCarbonFairings},
        {kSeat,
         Surface::Seat,
         &S::seatmaterial,
         {&S::storedseat1, &S::storedseat2, &S::storedseat3},
         "selectseatpaint",
         {0, 0},
         nullptr},
    };
    // selectSurface and storeSurface use the result without a test because they are given the
    // named constants. partnumber is a field that can be set from the scene, so updatecolor tests
    // for null.
    if (surface < kChassis || surface > kSeat)
        return nullptr;
    return &rows[surface];
}

void sliderpaintchange::describe(Describe<sliderpaintchange>& d) {
    d.name("sliderpaintchange")
        .field("moponumero", &S::moponumero)
        .field("partnumber", &S::partnumber)
        .field("color1", &S::color1)
        .field("color2", &S::color2)
        .field("color3", &S::color3);
    const std::pair<const char*, float S::*> stored[] = {
        {"storedchassis1", &S::storedchassis1}, {"storedchassis2", &S::storedchassis2},
        {"storedchassis3", &S::storedchassis3}, {"storedrim11", &S::storedrim11},
        {"storedrim12", &S::storedrim12},       {"storedrim13", &S::storedrim13},
        {"storedrim21", &S::storedrim21},       {"storedrim22", &S::storedrim22},
        {"storedrim23", &S::storedrim23},       {"storedbody1", &S::storedbody1},
        {"storedbody2", &S::storedbody2},       {"storedbody3", &S::storedbody3},
        {"storedseat1", &S::storedseat1},       {"storedseat2", &S::storedseat2},
        {"storedseat3", &S::storedseat3},
    };
    for (auto [name, member] : stored)
        d.field(name, member);
    d.templateName("coinprefab", &S::coinprefab)
        .field("sticker", &S::sticker)
        .field("specialpaint", &S::specialpaint)
        .method("alustavarit", &S::alustavarit)
        .method("updatecolor", &S::updatecolor)
        .method("ischassis", &S::ischassis)
        .method("isrim1", &S::isrim1)
        .method("isrim2", &S::isrim2)
        .method("isbody", &S::isbody)
        .method("isseat", &S::isseat)
        .method("savecolor", &S::savecolor)
        .method("storedchassis", &S::storedchassis)
        .method("storedrim1", &S::storedrim1)
        .method("storedrim2", &S::storedrim2)
        .method("storedbody", &S::storedbody)
        .method("storedseat", &S::storedseat)
        .method("loadmopedcolors", &S::loadmopedcolors)
        .method("tarraa", &S::tarraa);
    // One more than the count, since 0 is a number of its own: no special paint, or no sticker.
    describePaints(d, std::make_index_sequence<kSpecialPaintCount + 1>{});
    describeStickers(d, std::make_index_sequence<kStickerCount + 1>{});
}

void sliderpaintchange::start() {
    alustavarit();
}

// ---- first run ---------------------------------------------------------------------------------

// Every write below stays in the store's memory until the end of the frame, so a first start that
// is cut short leaves the saved game as empty as it was.
void sliderpaintchange::alustavarit() {
    PreferenceStore& prefs = world().prefs();
    // This key marks a saved game that has had its first run; without the test a start would
    // overwrite the player's colours, parts and records.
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
    // Components 1 to 3 are red, blue and green, so the second rim's 0.3 is its blue: in the
    // material's order that is (0.1, 0.1, 0.3).
    static constexpr Paint kFixedPaint[] = {
        {Surface::Chassis, {0.1f, 0.1f, 0.1f}},
        {Surface::Rim1, {0.1f, 0.1f, 0.1f}},
        {Surface::Rim2, {0.1f, 0.3f, 0.1f}},
    };
    for (const Paint& p : kFixedPaint)
        for (int c = 1; c <= 3; ++c)
            prefs.setFloat(keys::colour(bike, p.surface, c), p.first[c - 1]);
    // Three separate draws per bike, so the bodies start in different colours; 0.1 to 0.9 stays
    // clear of both ends of the scale.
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
    // The number is drawn once and the name is read back from the store, so the label and rider 30
    // carry the same one.
    prefs.setString("myname", "Gamer" + std::to_string(world().random().range(0, 1999999)));
    showName(prefs.getString("myname"));
    prefs.setString(keys::rider(keys::Rider::Name, 30), prefs.getString("myname"));
}

// The name menu's label; a garage built without it still gets its saved game.
void sliderpaintchange::showName(const std::string& name) {
    guarded([&] { world().require("nametext").requireComponent<Text>().text = name; });
}

// ---- the sliders -------------------------------------------------------------------------------

std::shared_ptr<Material> sliderpaintchange::surfaceMaterial(int surface) const {
    const SurfaceRow* row = rowOf(surface);
    return row ? this->*(row->material) : nullptr;
}

void sliderpaintchange::updatecolor() {
    const SurfaceRow* row = rowOf(partnumber);
    if (!row)
        return;
    float* values[] = {&color1, &color2, &color3};
    for (int i = 0; i < 3; ++i)
        *values[i] = world().require(paint::kSliders[i]).requireComponent<Slider>().value;
    // The material's colour is red, green, blue but the sliders are red, blue, green, so the last
    // two swap: sliders at 1, 0.2 and 0.6 give (1, 0.6, 0.2). Without a material the working
    // colour below still changes.
    if (const std::shared_ptr<Material>& m = this->*(row->material))
        m->colour = Vec4(color1, color3, color2, 1.0f);
    this->*(row->working[0]) = color1;
    this->*(row->working[1]) = color2;
    this->*(row->working[2]) = color3;
}

// ---- choosing a surface ------------------------------------------------------------------------

void sliderpaintchange::ischassis() {
    selectSurface(kChassis);
}

void sliderpaintchange::isrim1() {
    selectSurface(kRim1);
}

void sliderpaintchange::isrim2() {
    selectSurface(kRim2);
}

void sliderpaintchange::isbody() {
    selectSurface(kBody);
}

void sliderpaintchange::isseat() {
    selectSurface(kSeat);
}

// A refused chassis or rim is still the chosen surface; a refused body leaves the choice as it was.
void sliderpaintchange::selectSurface(int surface) {
    const SurfaceRow& row = *rowOf(surface);
    if (surface != kBody)
        partnumber = surface;
    if (refused(row))
        return;
    partnumber = surface;
    tintButtons(surface);
    playSound(paint::kButtonSound);
    enableSpecialPaintButtons(surface == kBody);
    // A special paint takes the place of the body's own colour, so the body gets its sliders when
    // none is set.
    sliderPanel(surface != kBody || specialpaint == 0);
}

bool sliderpaintchange::refused(const SurfaceRow& row) {
    if (!row.message)
        return false;
    // One slot without carbon is enough to allow paint: a carbon front rim with a plain rear rim
    // can still be coloured.
    if (!carbonAt(row.carbonSlots[0]) || !carbonAt(row.carbonSlots[1]))
        return false;
    // A refused chassis or rim stays in partnumber, so leaving the sliders up would let
    // updatecolor change it.
    sliderPanel(false);
    refuse(row.message);
    return true;
}

bool sliderpaintchange::carbonAt(int slot) const {
    return carbonFitted(world().prefs(), moponumero, slot);
}

void sliderpaintchange::refuse(const std::string& message) {
    World& w = world();
    Transform& canvas = w.require(paint::kCanvas).transform();
    Object& popup = w.instantiate(coinprefab, canvas.position(), canvas.rotation());
    // The parent is set without keeping the world position, and the next line then places the
    // popup relative to the canvas. The message goes to child 1 of the prefab, which needs a Text.
    popup.transform().setParent(&canvas, false);
    popup.transform().setLocalPosition(kPopupPlace);
    popup.transform().child(1).object().requireComponent<Text>().text = message;
}

void sliderpaintchange::tintButtons(int selected) {
    // All five buttons are set again, so the previous choice loses its tint without having to be
    // remembered.
    for (int s = kChassis; s <= kSeat; ++s)
        world().require(rowOf(s)->button).requireComponent<Image>().colour =
            s == selected ? kSelectedTint : kOtherTint;
}

void sliderpaintchange::enableSpecialPaintButtons(bool on) {
    for (std::string_view name : kBodyOnlyButtons)
        world().require(name).requireComponent<Button>().interactable = on;
}

void sliderpaintchange::sliderPanel(bool on) {
    // The panel is known by its place, child 0 of the main camera; another child put before it
    // would be switched instead.
    world().require(paint::kMainCamera).transform().child(0).object().setActive(on);
}

void sliderpaintchange::playSound(std::string_view clip) {
    world().require(paint::kSoundBoard).requireComponentNamed(paint::kSoundBoardClass).call(clip);
}

// ---- saving ------------------------------------------------------------------------------------

void sliderpaintchange::savecolor() {
    World& w = world();
    playSound(paint::kSpraySound);
    // All five surfaces are stored, edited or not, from the working colours that loadColours
    // filled.
    storedchassis();
    storedrim1();
    storedrim2();
    storedbody();
    storedseat();
    PreferenceStore& prefs = w.prefs();
    prefs.setInt("mopo", moponumero);
    prefs.setInt(keys::paintMopo(moponumero), specialpaint);
    prefs.setInt(keys::stickerMopo(moponumero), sticker);
    w.require(paint::kPaintMenu).transform().setLocalPosition(kMenuHidden);
    sliderPanel(false);
    // The flag lets the turntable turn the bike once the menu is closed.
    w.require(paint::kRenderPlace)
        .requireComponentNamed(paint::kTurntableClass)
        .setField(paint::kTurntableWorking, 1);
    w.require(paint::kCameraPivot).transform().setPosition(kNormalView);
}

void sliderpaintchange::storedchassis() {
    storeSurface(kChassis);
}

void sliderpaintchange::storedrim1() {
    storeSurface(kRim1);
}

void sliderpaintchange::storedrim2() {
    storeSurface(kRim2);
}

void sliderpaintchange::storedbody() {
    storeSurface(kBody);
}

void sliderpaintchange::storedseat() {
    storeSurface(kSeat);
}

void sliderpaintchange::storeSurface(int surface) {
    const SurfaceRow& row = *rowOf(surface);
    for (int c = 1; c <= 3; ++c)
        world().prefs().setFloat(keys::colour(moponumero, row.surface, c), this->*(row.working[c - 1]));
}

// ---- loading -----------------------------------------------------------------------------------

void sliderpaintchange::loadmopedcolors() {
    PreferenceStore& prefs = world().prefs();
    // Plain colours come first, as a special paint is then put over the body.
    loadColours();
    specialpaint = savedSpecialPaint(prefs, moponumero);
    sticker = savedSticker(prefs, moponumero);
    if (specialpaint >= 1) {
        paintBody(specialpaints[static_cast<std::size_t>(specialpaint)]);
        // On a carbon fairing specialPaint would open its refusal popup, here on a mere load.
        if (!carbonFitted(prefs, shownBike(), kFairingSlot))
            specialPaint(specialpaint);
    }
    // Shown at once, and again by tarraa after kStickerDelay from the saved number.
    showSticker(world(), sticker);
    call("tarraa");
}

// The material shows the colour clamped to what can be drawn; the working colour keeps what was
// saved, so a save without edits writes it back unchanged.
void sliderpaintchange::loadColours() {
    const PreferenceStore& prefs = world().prefs();
    for (int s = kChassis; s <= kSeat; ++s) {
        const SurfaceRow& row = *rowOf(s);
        if (const std::shared_ptr<Material>& m = this->*(row.material))
            m->colour = savedColour(prefs, moponumero, row.surface);
        for (int c = 1; c <= 3; ++c)
            this->*(row.working[c - 1]) = savedComponent(prefs, moponumero, row.surface, c);
    }
}

// The bike on the turntable, as the showroom holds it.
int sliderpaintchange::shownBike() const {
    Component& turntable = world().require(paint::kRenderPlace).requireComponentNamed(paint::kTurntableClass);
    std::optional<Value> v = turntable.getField(paint::kTurntableBike);
    // -1 stands for an index that is missing or not an int, so callers go on without an error.
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : -1;
}

void sliderpaintchange::paintBody(const std::shared_ptr<Material>& paint) {
    paintTagged(world(), "body1", paint, respawns);
}

// ---- special paints and stickers ---------------------------------------------------------------

void sliderpaintchange::specialPaint(int n) {
    // n indexes specialpaints below, so a number outside the range must end here.
    if (n < 0 || n > kSpecialPaintCount) {
        log::warn("sliderpaintchange: special paint {} is out of range 0-16; nothing painted", n);
        return;
    }
    // Number 0 returns to a plain colour, the one case that uses the sliders.
    sliderPanel(n == 0);
    specialpaint = n;
    // Clearing the paint while another surface is chosen changes the number but leaves the body's
    // material alone.
    if (n == 0 && partnumber != kBody)
        return;
    if (carbonAt(kFairingSlot)) {
        sliderPanel(false);
        refuse(kCarbonFairings);
        return;
    }
    const std::shared_ptr<Material>& m = specialpaints[static_cast<std::size_t>(n)];
    // This bike takes the paint through chassis333 and returns, so paintBody is not reached. The
    // panelled one below gets its panels painted and then the ordinary body painting as well.
    if (shownBike() == kFramedFairingBike) {
        paintSlots(world(), "chassis333", 5, m);
        return;
    }
    if (shownBike() == kPanelledFairingBike)
        paintPanelledFairing(world(), m);
    paintBody(m);
}

void sliderpaintchange::stickerOnly(int n) {
    sticker = n;
    Transform& parent = world().require(paint::kStickerParent).transform();
    // Stickers count from 1 and children from 0: number 3 shows child 2 and hides the others,
    // number 0 hides them all. The parent needs at least kStickerCount children.
    for (int i = 0; i < kStickerCount; ++i)
        parent.child(i).object().setActive(i == n - 1);
}

void sliderpaintchange::tarraa() {
    startRoutine(showSavedStickerLater());
}

Routine sliderpaintchange::showSavedStickerLater() {
    co_await wait(kStickerDelay);
    // The saved number and moponumero are read after the wait, so if the bike was changed
    // meanwhile, the new bike's sticker is shown.
    showSticker(world(), savedSticker(world().prefs(), moponumero));
}

} // namespace ks
