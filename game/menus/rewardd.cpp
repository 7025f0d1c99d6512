/*
 * Both handlers end by destroying the object they sit on; the tap looks up the tracker by name and
 * sends its event before that.
 */
#include "game/menus/rewardd.h"

#include "engine/core/world.h"
#include "game/menus/eventtracker.h"
#include "game/menus/names.h"

namespace ks {

void rewardd::describe(Describe<rewardd>& d) {
    d.name("rewardd").field("number", &rewardd::number);
    d.method("click", &rewardd::click).method("killme", &rewardd::killme);
}

void rewardd::click() {
    world().require(menus::kEventTracker).requireComponent<eventtracker>().send("avaatriplan");
    world().destroy(object());
}

void rewardd::killme() {
    world().destroy(object());
}

} // namespace ks
