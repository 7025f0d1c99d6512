#include "game/menus/rate.h"

#include "engine/core/preferences.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/menus/web_page.h"

namespace ks {

void rate::describe(Describe<rate>& d) {
    d.name("rate").field("israted", &rate::israted).field("myaddress", &rate::myaddress);
    d.method("killme", &rate::killme).method("openmylink", &rate::openmylink);
}

// Marked as shown before the player does anything, so closing it unanswered never brings it back.
void rate::start() {
    myaddress = webAddresses(world()).storePage;
    israted = world().prefs().getInt("israted");
    if (!(world().prefs().getFloat("totalwheelies") > kWheelieDistance) || israted != 0) {
        world().destroy(object());
        return;
    }
    world().prefs().setInt("israted", 1);
    transform().setLocalPosition(Vec3(0));
}

void rate::killme() {
    world().destroy(object());
}

void rate::openmylink() {
    openWebPage(world(), myaddress);
    world().destroy(object());
}

} // namespace ks
