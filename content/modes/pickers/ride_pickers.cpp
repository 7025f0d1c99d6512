/*
 * Builds the mode choices of the ride menu under "gamemenu": a column of track buttons from
 * kTracks, two level pickers and the expert switch. Each control is an object carrying a game
 * component, and its UI events are calls by method name on that object. Only layout, wiring and
 * starting captions are set here; what a tap does is left to the components.
 */
#include "content/modes/pickers/ride_pickers.h"

#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/colours.h"
#include "content/menus/ride_menu.h"
#include "content/modes/track_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/common/coin_format.h"
#include "game/modes/modenumber/expertmodee.h"
#include "game/modes/modenumber/levelpicker.h"
#include "game/modes/modenumber/selecttrack.h"
#include "game/modes/names.h"

namespace ks::content {

namespace {

constexpr float kTracksX = -455.0f;
constexpr float kLevelsX = 470.0f;
constexpr Vec2 kTrackSize{330, 64};

// Builds one track's button and copies its number and price into the selecttrack component, so
// that component needs no access to kTracks.
void addTrackButton(World& world, Transform& menu, const TrackEntry& t, float y) {
    Object& b = menuButton(world, "trackbutton" + std::to_string(t.maanumero), menu, kCentre,
                           Vec2(kTracksX, y), kTrackSize, t.caption, {}, "trackcaption");
    auto& track = b.addComponent<selecttrack>();
    track.maanumero = t.maanumero;
    track.prize = t.prize;
    // Wired after creation because the call targets the button itself, which doesn't exist while
    // menuButton's arguments are built.
    b.requireComponent<Button>().onClick.push_back(UiCall::on(b, "click"));
    // Child 0 is the caption (made with the face); then the lock and the price.
    Text& lock = uiLabel(world, "tracklock", b.transform(), kCentre, Vec2(-145, 0), Vec2(36, 50), 26,
                         t.maanumero == 0 ? "" : "X");
    lock.colour = Vec4(1.0f, 0.8f, 0.2f, 1);
    uiLabel(world, "trackprice", b.transform(), kCentre, Vec2(0, -22), Vec2(300, 24), 18,
            t.maanumero == 0 ? "" : formatCoins(t.prize, ZeroForm::Digit) + " coins");
}

// Lays out one picker; Picker is the component that must answer "minuslevel", "pluslevel" and
// "click". The minus and plus buttons have to be created before anything else under the picker to
// keep their child indices.
template <class Picker>
void addLevelPicker(World& world, Transform& menu, const char* name, const char* title, const LevelKind& kind,
                    float y) {
    Object& picker = uiRect(world, name, menu, kCentre, Vec2(kLevelsX, y), Vec2(300, 150));
    picker.addComponent<Picker>();
    // Children 0 and 1: minus and plus.
    menuButton(world, std::string(name) + "minus", picker.transform(), kCentre, Vec2(-110, 0), Vec2(70, 60),
               "-", {UiCall::on(picker, "minuslevel")});
    menuButton(world, std::string(name) + "plus", picker.transform(), kCentre, Vec2(110, 0), Vec2(70, 60),
               "+", {UiCall::on(picker, "pluslevel")});
    // The label's object name comes from kind rather than from name, unlike the other parts.
    uiLabel(world, kind.labelObject, picker.transform(), kCentre, Vec2(0, 0), Vec2(150, 40), 24, "Level 1");
    uiLabel(world, std::string(name) + "title", picker.transform(), kCentre, Vec2(0, 50), Vec2(300, 36), 26,
            title);
    menuButton(world, std::string(name) + "start", picker.transform(), kCentre, Vec2(0, -55), Vec2(180, 50),
               "Ride", {UiCall::on(picker, "click")});
}

/// Expert mode's switch: a tap stores it and reloads the garage; it keeps the gear-shift buttons.
void addExpertToggle(World& world, Transform& menu) {
    Object& holder =
        uiRect(world, modes::names::kExpertMode, menu, kCentre, Vec2(kLevelsX, -172), Vec2(300, 52));
    // The component sits on the holder while the Toggle sits on the face below it, so the toggle's
    // event is sent to the holder.
    holder.addComponent<expertmodee>().ready = 1;
    Object& face =
        uiRect(world, modes::names::kExpertToggle, holder.transform(), kCentre, Vec2(0), Vec2(300, 52));
    face.addComponent<Image>().sprite = buttonSprite("expertmodetoggle", kButtonGrey);
    auto& toggle = face.addComponent<Toggle>();
    toggle.isOn = false;
    // Added after isOn is set, so the starting value has no handler to call.
    toggle.onValueChanged.push_back(UiCall::on(holder, "click"));
    Object& box = uiRect(world, "expertbox", face.transform(), kCentre, Vec2(-118, 0), Vec2(34, 34));
    auto& boxFace = box.addComponent<Image>();
    boxFace.colour = Vec4(0.1f, 0.1f, 0.12f, 1);
    // The box and the mark ignore raycasts, so a tap on them still reaches the toggle's face.
    boxFace.raycastTarget = false;
    auto& mark =
        uiRect(world, "expertcheck", box.transform(), kCentre, Vec2(0), Vec2(22, 22)).addComponent<Image>();
    mark.colour = Vec4(1.0f, 0.8f, 0.2f, 1);
    mark.raycastTarget = false;
    toggle.graphic = mark;
    uiLabel(world, "experttext", face.transform(), kCentre, Vec2(20, 0), Vec2(240, 52), 26, "Expert mode");
}

} // namespace

void addRidePickers(World& world) {
    Transform& menu = world.require("gamemenu").transform();
    // Rows step down by button height plus a gap of 14, that is 78: the four tracks sit at 200,
    // 122, 44 and -34.
    float y = 200.0f;
    for (const TrackEntry& t : kTracks) {
        addTrackButton(world, menu, t, y);
        y -= kTrackSize.y + 14.0f;
    }
    addLevelPicker<selectdriftlevel>(world, menu, "driftlevelpicker", "Drift levels", kDriftLevels, 150.0f);
    addLevelPicker<selectlavalevel>(world, menu, "lavalevelpicker", "Lava levels", kLavaLevels, -60.0f);
    addExpertToggle(world, menu);
}

} // namespace ks::content
