// bikespawn in the garage: the new player's name, the gearbox switch and the career reset.
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/ride/bikespawn.h"
#include "game/ride/names.h"

namespace ks {

namespace {

/// The generated name's number is drawn from 0 up to, not including, this.
constexpr int kNameNumbers = 999999;
constexpr float kWelcomeLife = -1500.0f;

void setText(World& world, std::string_view object, const std::string& text) {
    world.require(object).requireComponent<Text>().text = text;
}

} // namespace

void bikespawn::newplayergarage() {
    World& w = world();
    std::string name = "Gamer" + std::to_string(w.random().range(0, kNameNumbers));
    Transform& menu = w.require("namemenu").transform();
    menu.setLocalPosition(Vec3(0));
    menu.child(3).object().setActive(true);
    setText(w, "nametext", name);
    setText(w, "inputfieldtextt", name);
    w.require("InputFieldname").requireComponent<InputField>().text = name;
    w.prefs().setString("myname", name);
    w.prefs().setString(keys::rider(keys::Rider::Name, 30), name);
    Transform& canvas = w.require("Canvas").transform();
    Object& welcome = w.instantiate(coinprefab2, canvas.position(), canvas.rotation());
    welcome.transform().setParent(&canvas, false);
    welcome.transform().setLocalPosition(w.require("coinprefab2position").transform().localPosition());
    if (!welcome.requireComponentNamed(ride::kPopupClass).setField(ride::kPopupTime, kWelcomeLife))
        throw MissingObject("the welcome pop-up's coinprefab has no mytime");
}

// The label is set before the store: without it the mode does not change.
void bikespawn::activatemanual() {
    ismanual = world().prefs().getInt("ismanual");
    int next = ismanual != 0 ? 0 : 1;
    setText(world(), "manualtext", next == 0 ? "Mode:\nAutomatic" : "Mode:\nManual");
    world().prefs().setInt("ismanual", next);
    ismanual = next;
}

void bikespawn::resetcareer() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt("ismanual") == 1)
        olimanual = 1;
    prefs.deleteAll();
    if (olimanual == 1)
        prefs.setInt("ismanual", 1);
    world().loadScene(kGarageScene);
}

void bikespawn::givemoney() {
    world().prefs().setInt("coins", 100000000);
}

void bikespawn::day100() {
    world().prefs().setInt("day", 221);
}

} // namespace ks
