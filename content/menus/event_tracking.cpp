/*
 * Builds an object that receives analytics calls and hooks it onto controls that already exist, so
 * it must run after they are built. The calls name their target by string, so no control holds a
 * reference to the tracker. The reward pop-up is separate: its buttons call the component on the
 * pop-up itself.
 */
#include "content/menus/event_tracking.h"

#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/menus/eventtracker.h"
#include "game/menus/names.h"
#include "game/menus/rewardd.h"
#include "game/modes/modenumber/selecttrack.h"

namespace ks::content {

namespace {

void report(Object& control, std::string_view operation) {
    UiCall call = UiCall::onNamed(std::string(menus::kEventTracker), std::string(operation));
    // A toggle is looked for first, so a control with both components reports value changes and
    // not clicks. With no toggle, a Button is required.
    if (auto* toggle = control.getComponent<Toggle>())
        toggle->onValueChanged.push_back(std::move(call));
    else
        control.requireComponent<Button>().onClick.push_back(std::move(call));
}

} // namespace

void addEventTracker(World& world, std::span<const EventControl> controls) {
    world.create(std::string(menus::kEventTracker)).addComponent<eventtracker>();
    for (const EventControl& c : controls)
        report(world.require(c.control), c.operation);
    for (selecttrack* track : world.findAllOfType<selecttrack>())
        report(track->object(), "tracks");
}

void addRewardPopup(World& world) {
    Transform& canvas = world.require("Canvas").transform();
    Object& popup =
        garagePanel(world, "rewardpopup", canvas, {Vec2(0.5f, 0), Vec2(0, 130), Vec2(360, 70)}, kGaragePanel);
    popup.addComponent<rewardd>();
    drawUnder(world, popup.transform(), kGarageWindows);
    // The panel is itself a button, so a tap beside the X also counts.
    popup.addComponent<Button>().onClick.push_back(UiCall::on(popup, "click"));
    garageLabel(world, "rewardtext", popup.transform(), {Vec2(0.5f, 0.5f), Vec2(-16, 0), Vec2(300, 60)}, 22,
                "Thanks for riding Kickstand!", kGold);
    garageButton(world, "rewardclose", popup.transform(), {Vec2(1, 0.5f), Vec2(-24, 0), Vec2(36, 36)}, "X",
                 UiCall::on(popup, "killme"), kGarageButton);
}

} // namespace ks::content
