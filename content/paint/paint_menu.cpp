/*
 * Builds the garage's paint shop from the materials in a BikePaint. The save button carries the
 * sliderpaintchange editor, and the surface, paint and sticker buttons as well as the colour
 * sliders all send their events to it by object name. The special-paint and sticker buttons encode
 * their choice as a number in the method name, with 0 for plain paint or no sticker. The slider
 * panel and the palette object are built separately from the menu and share no state with it
 * beyond that name and the materials.
 */
#include "content/paint/paint_menu.h"

#include <array>
#include <string>

#include "content/bike/bike_paint.h"
#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/names.h"
#include "game/paint/imagechange.h"
#include "game/paint/names.h"
#include "game/paint/paintcolors.h"
#include "game/paint/savepaint.h"
#include "game/paint/sliderpaintchange.h"

namespace ks::content {

namespace {

// Anchored to the canvas's lower right corner: the centre is 250 in and half the width is 240,
// which leaves a margin of 10.
const UiPlace kMenuPlace{Vec2(1, 0), Vec2(-250, 245), Vec2(480, 300)};
// Where the menu waits while closed, far outside the canvas; it is moved away rather than
// deactivated.
constexpr Vec3 kHidden{9990, 150, 0};
const Vec4 kSelected{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const Vec4 kUnselected{0.5f, 0.5f, 0.5f, 1.0f};
const Vec4 kInk{0.08f, 0.08f, 0.1f, 1};
/// The swatch rows: the first swatch's centre and the step between swatches.
constexpr float kFirstSwatch = -140.0f;
constexpr float kSwatchStep = 43.0f;

/// The special-paint buttons' names: the thirteen that only the body may use, and three that any
/// surface may use.
std::string paintButtonName(int n) {
    // The first button carries no number: 1 gives "selectpainta" and 2 gives "selectpainta2".
    return n == 1 ? "selectpainta" : "selectpainta" + std::to_string(n);
}

// Calls the editor through its object's name instead of a reference, so buildSliderPanel can wire
// its sliders without being handed the save button. Renaming that object would cut off every
// control here.
UiCall onEditor(const std::string& method) {
    return UiCall::onNamed(std::string(garage::kPaintButton), method);
}

/// A small square button showing `face` (a colour, or a picture when it has a texture).
Object& swatch(World& world, const std::string& name, Transform& panel, Vec2 at, const Material& face,
               const std::string& method) {
    Object& b = garageButton(world, name, panel, {kTop, at, Vec2(38, 30)}, "", onEditor(method), kWhite);
    auto& image = *b.getComponent<Image>();
    // The colour is applied even when there is a picture; without a texture the button keeps its
    // own sprite under the material's colour.
    image.colour = face.colour;
    if (face.texture)
        image.sprite = Sprite::whole(face.texture, name);
    return b;
}

/// A captioned button of the swatch rows.
void smallButton(World& world, std::string_view name, Transform& panel, Vec2 at, std::string caption,
                 const std::string& method) {
    Object& b = garageButton(world, name, panel, {kTop, at, Vec2(64, 30)}, std::move(caption),
                             onEditor(method), kGarageButton);
    // Relies on garageButton having made a child called "label" with a Text on it.
    b.transform().find("label")->object().requireComponent<Text>().fontSize = 17;
}

void surfaceButtons(World& world, Transform& panel) {
    struct Entry {
        const char* name;
        const char* caption;
        const char* method;
    };
    const Entry entries[] = {
        {"selectchassispaint", "Chassis", "ischassis"}, {"selectvanne1paint", "Rim 1", "isrim1"},
        {"selectvanne2paint", "Rim 2", "isrim2"},       {"selectbodypaint", "Body", "isbody"},
        {"selectseatpaint", "Seat", "isseat"},
    };
    // Five buttons, 86 wide and 92 apart, are centred on the panel: -184, -92, 0, 92 and 184.
    float x = -184;
    for (const Entry& e : entries) {
        Object& b = garageButton(world, e.name, panel, {kTop, Vec2(x, -70), Vec2(86, 40)}, e.caption,
                                 onEditor(e.method), kWhite);
        b.getComponent<Image>()->sprite = nullptr;
        // The editor starts with the chassis chosen.
        b.getComponent<Image>()->colour =
            std::string_view(e.name) == "selectchassispaint" ? kSelected : kUnselected;
        Text& label = b.transform().find("label")->object().requireComponent<Text>();
        label.colour = kInk;
        label.fontSize = 18;
        x += 92;
    }
}

void specialPaintButtons(World& world, Transform& panel, const BikePaint& paint) {
    smallButton(world, "plainpaint", panel, Vec2(-196, -115), "Plain", "ispaint0");
    // Paint numbers start at 1 while the array starts at 0, hence the n - 1. Eight swatches fill a
    // row: n = 9 gives row 1, column 0, at (-140, -151), shows special[8] and calls "ispaint9".
    // The array must hold at least kSpecialPaintCount materials.
    for (int n = 1; n <= kSpecialPaintCount; ++n) {
        int row = (n - 1) / 8, column = (n - 1) % 8;
        Vec2 at(kFirstSwatch + kSwatchStep * static_cast<float>(column),
                -115.0f - 36.0f * static_cast<float>(row));
        swatch(world, paintButtonName(n), panel, at, *paint.special[static_cast<std::size_t>(n - 1)],
               "ispaint" + std::to_string(n));
    }
}

void stickerButtons(World& world, Transform& panel, const BikePaint& paint) {
    smallButton(world, "nosticker", panel, Vec2(-196, -196), "None", "isticker0");
    // A single row with the same column step as the paints, so a further sticker widens it instead
    // of wrapping. Sticker 1 shows sticker[0] and calls "isticker1".
    for (int n = 1; n <= kStickerCount; ++n)
        swatch(world, "selectsticker" + std::to_string(n), panel,
               Vec2(kFirstSwatch + kSwatchStep * static_cast<float>(n - 1), -196),
               *paint.sticker[static_cast<std::size_t>(n - 1)], "isticker" + std::to_string(n));
}

/// The paint drop's four pictures, made once per run (sprites live for the whole run).
const std::array<std::shared_ptr<const Sprite>, 4>& dropFrames() {
    static const std::array<std::shared_ptr<const Sprite>, 4> frames = {
        discSprite("paintdrop1", rgb(0.95f, 0.2f, 0.15f), 32),
        discSprite("paintdrop2", rgb(0.2f, 0.45f, 0.95f), 32),
        discSprite("paintdrop3", rgb(0.2f, 0.8f, 0.3f), 32),
        discSprite("paintdrop4", rgb(1.0f, 0.8f, 0.1f), 32)};
    return frames;
}

/// A paint drop beside the title that cycles through four colours.
void paintDrop(World& world, Transform& panel) {
    Object& drop = garagePanel(world, "paintdrop", panel, {kTop, Vec2(-70, -24), Vec2(28, 28)}, kWhite);
    auto& image = *drop.getComponent<Image>();
    image.raycastTarget = false;
    auto& cycle = drop.addComponent<imagechange>();
    cycle.kuva1 = dropFrames()[0];
    cycle.kuva2 = dropFrames()[1];
    cycle.kuva3 = dropFrames()[2];
    cycle.kuva4 = dropFrames()[3];
    // Shows the first picture straight away, so the drop isn't blank before the cycle first
    // changes it.
    image.sprite = cycle.kuva1;
}

// Hands the editor the bike's materials, one for each paintable surface, and the list of special
// paints.
void editorMaterials(sliderpaintchange& editor, const BikePaint& paint) {
    editor.chassismaterial = paint.chassis;
    editor.vanne1material = paint.rim1;
    editor.vanne2material = paint.rim2;
    editor.bodymaterial = paint.body;
    editor.seatmaterial = paint.seat;
    // Plain paint is the body's own material, so the body sliders show again after it.
    editor.specialpaints[0] = paint.body;
    // Shifted by one because slot 0 is plain paint, which lines the slots up with the numbers in
    // the button methods: special[2] goes to slot 3, as in "ispaint3". The editor's list therefore
    // needs one slot more than paint.special has.
    for (std::size_t i = 0; i < paint.special.size(); ++i)
        editor.specialpaints[i + 1] = paint.special[i];
}

} // namespace

void buildPaintMenu(World& world, Transform& c, const BikePaint& paint) {
    // An empty object that holds the menu's on-screen place, while the menu itself starts at
    // kHidden.
    Object& anchor = world.create("menuparent3", &c);
    RectTransform::ensure(anchor).place(kMenuPlace.anchor, kMenuPlace.anchor, kCentre, kMenuPlace.size);
    anchor.transform().setLocalPosition(Vec3(kMenuPlace.position, 0));
    Object& p = garagePanel(world, "paintmenu", c, kMenuPlace, kGaragePanel);
    // Must follow garagePanel, as it overrides the position given there.
    p.transform().setLocalPosition(kHidden);
    garageLabel(world, "title", p.transform(), {kTop, Vec2(0, -24), Vec2(kMenuPlace.size.x, 40)}, 26, "Paint",
                kGold);
    // This object's name is the one onEditor calls, so the editor component has to live on it. The
    // total label below must be the first child added after the button's own caption to keep its
    // index.
    Object& save =
        garageButton(world, garage::kPaintButton, p.transform(), {Vec2(0.5f, 0), Vec2(0, 40), Vec2(200, 56)},
                     "Save", onEditor("savecolor"), kGoGreen);
    // Child 1 of the save button: the palette painter's total.
    garageLabel(world, "palettetotal", save.transform(), {kCentre, Vec2(0, -40), Vec2(200, 30)}, 18, "0",
                kGold)
        .object()
        .setActive(false);
    auto& editor = save.addComponent<sliderpaintchange>();
    editorMaterials(editor, paint);
    editor.coinprefab = "paintwarning";
    save.addComponent<savepaint>();
    paintDrop(world, p.transform());
    surfaceButtons(world, p.transform());
    specialPaintButtons(world, p.transform(), paint);
    stickerButtons(world, p.transform(), paint);
    menuButton(world, "closebutton", p.transform(), {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", 3,
               "hideoptions", kDangerRed);
}

void buildSliderPanel(World& world, Object& camera) {
    // The camera must already have its slider panel as child 0; the panel is turned into a canvas
    // here rather than created.
    Object& panel = camera.transform().child(0).object();
    auto& canvas = panel.addComponent<Canvas>();
    canvas.referenceResolution = Vec2(1280, 720);
    // Halfway between matching width and matching height, so both count equally when the screen's
    // shape differs from 1280 by 720.
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = 1;
    Object& box = garagePanel(world, "sliderbox", panel.transform(),
                              {Vec2(0, 0), Vec2(210, 190), Vec2(380, 150)}, kGaragePanel);
    struct Channel {
        const char* caption;
        Vec4 fill;
    };
    // The order must follow paint::kSliders, since one index picks both the slider's name and its
    // caption and fill: blue comes second and green third.
    const Channel channels[] = {{"Red", rgb(0.9f, 0.15f, 0.1f)},
                                {"Blue", rgb(0.15f, 0.3f, 0.95f)},
                                {"Green", rgb(0.15f, 0.8f, 0.2f)}};
    // Rows sit at -30, -74 and -118, which fits the box's height of 150.
    for (int i = 0; i < 3; ++i) {
        Slider& s = barSlider(world, paint::kSliders[i], box.transform(),
                              {kTop, Vec2(0, -30.0f - 44.0f * static_cast<float>(i)), Vec2(350, 36)},
                              channels[i].caption, 0.0f, 1.0f, true);
        // Set before the handler is attached, so the starting value doesn't call "updatecolor"
        // while the panel is being built.
        s.value = 1.0f;
        s.fillRect->object().requireComponent<Image>().colour = channels[i].fill;
        s.onValueChanged.push_back(onEditor("updatecolor"));
    }
}

void buildPaletteColours(World& world, const BikePaint& paint) {
    auto& colours = world.create(std::string(paint::kPaintColors)).addComponent<paintcolors>();
    // The size of rimcolor sets the count, so paint.palette must have at least as many entries.
    for (std::size_t i = 0; i < colours.rimcolor.size(); ++i)
        colours.rimcolor[i] = paint.palette[i];
    colours.tire = paint.tyre;
    // The disk and reff slots share one metal material, so a change made to that material itself
    // shows in both.
    colours.disk = paint.metal;
    colours.reff = paint.metal;
    colours.defaultmusta = paint.seat;
}

} // namespace ks::content
