#include "content/ride/ride_hud.h"

#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/colours.h"
#include "content/data/ride_names.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bike/drive/gearchange.h"
#include "game/modes/names.h"

namespace ks::content {

namespace {

// Anchors of the screen corners and edges.

Image& picture(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
               std::shared_ptr<const Sprite> sprite, Vec4 colour = kWhite, Vec2 pivot = kCentre) {
    auto& i = uiRect(world, name, parent, anchor, position, size, pivot).addComponent<Image>();
    i.sprite = std::move(sprite);
    i.colour = colour;
    i.raycastTarget = false;
    return i;
}

/// A dial face with a needle turning about its centre; returns the needle.
Image& dial(World& world, std::string_view name, std::string_view needle, Transform& parent, Vec2 position,
            float size, Vec4 face) {
    Image& d = picture(world, name, parent, kTopLeft, position, Vec2(size),
                       dialSprite(std::string(name), face, kWhite));
    return picture(world, needle, d.transform(), kCentre, Vec2(0), Vec2(size * 0.04f, size * 0.42f), nullptr,
                   Vec4(1.0f, 0.25f, 0.1f, 1), Vec2(0.5f, 0.05f));
}

/// A control's face: a button sprite taking touches, with its caption.
Object& controlFace(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Vec4 colour, std::string caption) {
    Image& face =
        picture(world, name, parent, anchor, position, size, buttonSprite(std::string(name), colour), kWhite);
    face.raycastTarget = true;
    uiLabel(world, "label", face.transform(), kCentre, Vec2(0), size, 26, std::move(caption));
    return face.object();
}

/// A pedal: sends `down` when a finger goes down on it and `up` when it lifts.
void pedal(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
           Vec4 colour, std::string caption, Object& camera, const char* relay, Value down, Value up) {
    Object& o = controlFace(world, name, parent, anchor, position, size, colour, std::move(caption));
    auto& t = o.addComponent<EventTrigger>();
    t.add(EventTrigger::When::PointerDown, UiCall::on(camera, relay, std::move(down)));
    t.add(EventTrigger::When::PointerUp, UiCall::on(camera, relay, std::move(up)));
}

void button(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
            Vec4 colour, std::string caption, Object& camera, const char* relay) {
    Object& o = controlFace(world, name, parent, anchor, position, size, colour, std::move(caption));
    o.addComponent<Button>().onClick.push_back(UiCall::on(camera, relay));
}

void addControls(World& world, Transform& canvas, Object& camera) {
    const Vec2 pedalSize{170, 130};
    // The drive model places "Brake" on "brakepoint", the nitro 140 above it, and the manual shift-up
    // on "brakepoint2": they share the bottom-left anchor so those positions line up.
    uiRect(world, "brakepoint", canvas, kBottomLeft, Vec2(110, 90), pedalSize);
    uiRect(world, "brakepoint2", canvas, kBottomLeft, Vec2(300, 90), Vec2(120, 100));
    pedal(world, names::kBrake, canvas, kBottomLeft, Vec2(110, 90), pedalSize, Vec4(0.8f, 0.15f, 0.1f, 0.85f),
          "BRAKE", camera, "BikeAccelBack", -1.0f, 0.0f);
    pedal(world, names::kNitroButton, canvas, kBottomLeft, Vec2(9999, 0), Vec2(150, 100),
          Vec4(0.1f, 0.45f, 0.95f, 0.85f), "NOS", camera, "nitro", 1.0f, 0.0f);
    button(world, names::kPlusGear, canvas, kBottomLeft, Vec2(9999, 0), Vec2(120, 100),
           Vec4(0.3f, 0.3f, 0.3f, 0.85f), "+", camera, "changegear");
    pedal(world, names::kGas, canvas, kBottomRight, Vec2(-110, 90), pedalSize, Vec4(0.15f, 0.7f, 0.2f, 0.85f),
          "GAS", camera, "BikeAccelForward", 1.0f, 0.0f);
    pedal(world, names::kLean, canvas, kBottomRight, Vec2(-300, 90), Vec2(150, 110),
          Vec4(0.85f, 0.65f, 0.1f, 0.85f), "LEAN", camera, "BikeShift", true, false);
    button(world, names::kCameraButton, canvas, kTopRight, Vec2(-60, -50), Vec2(90, 70),
           Vec4(0.3f, 0.3f, 0.35f, 0.8f), "CAM", camera, "CameraSwitch");
    button(world, names::kUprightButton, canvas, kTopRight, Vec2(-165, -50), Vec2(90, 70),
           Vec4(0.3f, 0.3f, 0.35f, 0.8f), "UP", camera, "RestBike");
}

/// The gear-shift buttons of expert mode above the gas and the lean, on an object of their own: expert
/// mode destroys it whole when off, leaving "plusgear" of the manual gearbox as it is.
void addGearButtons(World& world, Transform& canvas) {
    Object& holder =
        uiRect(world, modes::names::kGearButton, canvas, kBottomRight, Vec2(-205, 235), Vec2(340, 90));
    const Vec4 grey(0.3f, 0.3f, 0.3f, 0.85f);
    struct Shift {
        const char* name;
        const char* caption;
        float x;
        int isup;
    };
    for (Shift s : {Shift{"gearup", "GEAR +", 95, 1}, Shift{"geardown", "GEAR -", -95, 0}}) {
        Object& o = controlFace(world, s.name, holder.transform(), kCentre, Vec2(s.x, 0), Vec2(150, 80), grey,
                                s.caption);
        o.addComponent<gearchange>().isup = s.isup;
        o.addComponent<Button>().onClick.push_back(UiCall::on(o, "changegear"));
    }
}

/// A line of the column below the top-right buttons: its right edge 20 from the screen's, narrow enough
/// to leave the race's name boards free; a long text shrinks to fit.
void rightColumnText(World& world, std::string_view name, Transform& canvas, float y, int fontSize) {
    Text& t = uiLabel(world, name, canvas, kTopRight, Vec2(0), Vec2(250, 34), fontSize);
    t.transform().setLocalPosition(Vec3(-20, y, 0));
    t.object().requireComponent<RectTransform>().pivot = Vec2(1, 0.5f);
    t.alignment = TextAnchor::MiddleRight;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 14;
    t.resizeTextMaxSize = fontSize;
}

RideGauges addGauges(World& world, Transform& canvas) {
    RideGauges g;
    g.tachometerNeedle =
        &dial(world, "Tachometer", "needle", canvas, Vec2(110, -110), 190, Vec4(0.08f, 0.08f, 0.1f, 0.9f));
    Transform& tacho = *g.tachometerNeedle->transform().parent();
    g.gearText = &uiLabel(world, "geartext", tacho, kCentre, Vec2(0, -50), Vec2(80, 40), 30, "N");
    g.speedText = &uiLabel(world, "speedtext", canvas, kTopLeft, Vec2(110, -230), Vec2(160, 50), 40, "0");
    dial(world, "rengasmittari", "rengasneedle", canvas, Vec2(270, -70), 100, Vec4(0.1f, 0.1f, 0.12f, 0.9f));
    dial(world, "boostmittari", "boostneedle", canvas, Vec2(390, -70), 100, Vec4(0.1f, 0.1f, 0.12f, 0.9f));
    picture(world, "warninglight", canvas, kTopLeft, Vec2(250, -160), Vec2(40, 40),
            discSprite("lightoff", Vec4(0.25f, 0.08f, 0.07f, 1)));
    uiLabel(world, "failtext", canvas, kTopLeft, Vec2(340, -160), Vec2(120, 50), 30);
    uiLabel(world, "current wheelie", canvas, kTop, Vec2(0, -60), Vec2(760, 80), 32);
    // The player's name and the lap record, right-aligned under the pause button, and the ride clock.
    rightColumnText(world, "name2", canvas, -190, 26);
    rightColumnText(world, "lap record", canvas, -225, 24);
    uiLabel(world, "timeattacktext", canvas, kTop, Vec2(0, -120), Vec2(760, 50), 36);
    // The coin counter, rewritten by whatever pays during the ride (the tail light).
    rightColumnText(world, "coins", canvas, -260, 26);
    // Where the pop-ups of the launch verdicts appear.
    uiRect(world, "coinprefabplace2", canvas, kCentre, Vec2(0, 120), Vec2(10, 10));
    uiRect(world, "coinprefabplace3", canvas, kCentre, Vec2(0, 60), Vec2(10, 10));
    return g;
}

} // namespace

RideGauges buildRideHud(World& world, Object& camera) {
    // The UI system keeps the canvas at the screen's centre in pixels, so a control sent to the
    // world position (9999, 0, 0) lands far off to the right.
    Object& canvas = world.create("Canvas");
    auto& c = canvas.addComponent<Canvas>();
    c.referenceResolution = Vec2(1280, 720);
    c.matchWidthOrHeight = 0.5f;
    RideGauges gauges = addGauges(world, canvas.transform());
    addControls(world, canvas.transform(), camera);
    addGearButtons(world, canvas.transform());
    return gauges;
}

} // namespace ks::content
