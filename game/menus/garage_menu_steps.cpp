/*
 * Building blocks for the garage menus, written as free functions that keep no state of their own.
 * Each finds its objects by name on every call, and components of other classes are driven through
 * named fields and methods, so this code needs none of their headers. Panels are hidden by moving
 * them far away, not by deactivating them.
 */
#include "game/menus/garage_menu_steps.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/menus/names.h"

namespace ks::menu {

namespace {

Component& on(World& world, std::string_view object, std::string_view className) {
    return world.require(object).requireComponentNamed(className);
}

// A field name the class does not know throws, so a renamed field shows up at once instead of the
// write being lost.
void setField(Component& c, std::string_view field, const Value& v) {
    if (!c.setField(field, v))
        throw MissingObject(std::string(c.classInfo().name) + " has no field " + std::string(field));
}

} // namespace

void click(World& world) {
    on(world, menus::kSoundBoard, menus::kSoundBoardClass).call(menus::kButtonSound);
}

void move(World& world, std::initializer_list<std::string_view> panels, Vec3 at) {
    for (std::string_view p : panels)
        world.require(p).transform().setLocalPosition(at);
}

void moveTo(World& world, std::string_view panel, std::string_view anchor) {
    // The local position is copied as it stands, so the panel lands on the anchor only if both
    // parents share the same frame.
    world.require(panel).transform().setLocalPosition(world.require(anchor).transform().localPosition());
}

void tabsHidden(World& world) {
    move(world, {"statspohja", "racepohja", "kustompohja"}, kH1);
}

void parkPaintAndParts(World& world) {
    move(world, {"paintmenu"}, kH2);
    move(world, {"partsmenu", "partsmenu2"}, kH1);
}

void sliders(World& world, bool on) {
    world.require("Main Camera").transform().child(0).object().setActive(on);
}

void drag(World& world, bool on) {
    // The qualifier is needed because the bool parameter hides the helper of the same name.
    setField(menu::on(world, menus::kTurntable, menus::kTurntableClass), menus::kDragging, on ? 1 : 0);
}

void pivot(World& world, Vec3 at) {
    world.require("camerapivot").transform().setPosition(at);
}

void bikeToMopo(World& world) {
    auto mopo = on(world, menus::kTurntable, menus::kTurntableClass).getField(menus::kShownIndex);
    // A missing field or one that holds no int selects bike 0.
    int bike = mopo && std::holds_alternative<int>(*mopo) ? std::get<int>(*mopo) : 0;
    world.prefs().setInt("mopo", bike);
}

void backButtons(World& world, const std::shared_ptr<const Sprite>& primary,
                 const std::shared_ptr<const Sprite>& secondary) {
    world.require("primarybackbutton").requireComponent<Image>().sprite = primary;
    world.require("primarybackbutton2").requireComponent<Image>().sprite = secondary;
}

void loading(World& world) {
    on(world, menus::kSpawner, menus::kSpawnerClass).call(menus::kShowLoading);
}

void refitShownBike(World& world) {
    on(world, menus::kPartsButton, menus::kPartsClass).call(menus::kFitParts);
    Component& bike = on(world, menus::kShownBike, menus::kStatsClass);
    // Set before the recalculation is called, so that the call finds the flag already at 1.
    setField(bike, menus::kLoadFromSave, 1);
    bike.call(menus::kRecalculate);
}

} // namespace ks::menu
