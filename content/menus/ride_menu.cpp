/*
 * Builds the ride's pause menu once, parked off screen, together with the button that brings it
 * in. Pause and resume are the same kind of button and share one menu case, differing only in the
 * operation they call. The other buttons carry a list of calls, aimed either at the menu's own
 * component or at named objects such as "gamelogic", which need not be passed in here. Child order
 * matters, because the resume button is addressed by its index.
 */
#include "content/menus/ride_menu.h"

#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/colours.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/garage/graphics/shadowsettings.h"
#include "game/menus/gamemenu.h"
#include "game/menus/showoptions2.h"

namespace ks::content {

namespace {

/// The number of the menu switch that pauses (open) and resumes (close) the ride.
constexpr int kPauseCase = 11;

/// A button that runs the menu switch's pause case: `action` is "showopti" or "hideoptions".
Object& pauseSwitch(World& world, std::string name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
                    std::string caption, const char* action) {
    // The name is passed as a copy because the sprite below needs it again; the caption is used
    // once and can be moved.
    Object& o = uiRect(world, name, parent, anchor, position, size);
    o.addComponent<showoptions2>().shownumber = kPauseCase;
    o.addComponent<Image>().sprite = buttonSprite(name, kButtonGrey);
    uiLabel(world, "label", o.transform(), kCentre, Vec2(0), size, 28, std::move(caption));
    o.addComponent<Button>().onClick.push_back(UiCall::on(o, action));
    return o;
}

/// The restart and settings panels, which the end of a race day moves away.
void ridePanels(World& world, Object& menu) {
    Transform& m = menu.transform();
    // A plain holder around the button, so moving the holder takes the button with it.
    Object& restart = uiRect(world, "restartmenu", m, kCentre, Vec2(0, -40), Vec2(260, 90));
    // The check on "gamelogic" is listed before the restart, the same order as for leaving to the
    // garage.
    menuButton(world, "restartbutton", restart.transform(), kCentre, Vec2(0), Vec2(260, 90), "Restart",
               {UiCall::onNamed("gamelogic", "tarkastaenemy"), UiCall::onNamed("restart", "restart2")},
               "menurestarttext");
    Object& settings = uiRect(world, "settingsbutton", m, kCentre, Vec2(99990, 0), Vec2(240, 70));
    settings.addComponent<Image>().sprite = buttonSprite("settingsbutton", kButtonGrey);
}

void menuPanel(World& world, Transform& canvas) {
    Object& menu = world.create("gamemenu", &canvas);
    RectTransform::ensure(menu).stretch();
    // Shifted after the stretch: the menu keeps its full-screen size and only its position
    // changes, so showing it is a matter of moving it back.
    menu.transform().setLocalPosition(kRideMenuHidden);
    menu.addComponent<Image>().colour = Vec4(0, 0, 0, 0.55f);
    menu.addComponent<gamemenu>();
    Transform& m = menu.transform();
    // Child 0: the crash switches it off, so the end-of-run menu has no way back into the ride.
    pauseSwitch(world, "resumebutton", m, kCentre, Vec2(0, 60), Vec2(260, 70), "Resume", "hideoptions");
    uiLabel(world, "menuinfoa3", m, kCentre, Vec2(0, 200), Vec2(500, 60), 32, "");
    // Leaving a heat runs the leave check first.
    menuButton(world, "backtogarage", m, kCentre, Vec2(0, -140), Vec2(260, 70), "Garage",
               {UiCall::onNamed("gamelogic", "tarkastaenemy"), UiCall::on(menu, "togaragee")});
    menuButton(world, "controlsbutton", m, kCentre, Vec2(-300, -240), Vec2(260, 70), "Controls",
               {UiCall::on(menu, "changecontrols")});
    menuButton(world, "gearsbutton", m, kCentre, Vec2(300, -240), Vec2(260, 70), "Gears",
               {UiCall::on(menu, "changegears")});
    // Starts with no calls, since its only call targets the button itself, where the settings
    // component sits.
    Object& graphics = menuButton(world, "graphicsbutton", m, kCentre, Vec2(0, -240), Vec2(260, 70),
                                  "Graphics:\nHigh", {}, "graphicstext");
    graphics.addComponent<shadowsettings>();
    graphics.requireComponent<Button>().onClick.push_back(UiCall::on(graphics, "change"));
    ridePanels(world, menu);
}

} // namespace

Object& menuButton(World& world, std::string name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, std::vector<UiCall> calls, std::string captionName) {
    Object& o = uiRect(world, name, parent, anchor, position, size);
    auto& face = o.addComponent<Image>();
    face.sprite = buttonSprite(name, kButtonGrey);
    uiLabel(world, std::move(captionName), o.transform(), kCentre, Vec2(0), size, 28, std::move(caption));
    // Takes over the whole list, and an empty one is allowed; callers can still append to it
    // afterwards.
    o.addComponent<Button>().onClick = std::move(calls);
    return o;
}

void buildRideMenu(World& world) {
    Transform& canvas = world.require("Canvas").transform();
    // A child of the canvas and not of the menu, so it stays on screen while the menu is parked.
    // Being created first, it lies under the menu when that is shown.
    pauseSwitch(world, "pausebutton", canvas, kTopRight, Vec2(-110, -130), Vec2(130, 60), "PAUSE",
                "showopti");
    menuPanel(world, canvas);
}

} // namespace ks::content
