/*
 * Takes the social page's address from the web-page service and hands it back to be opened, while
 * closing destroys the object that carries this component.
 */
#include "game/menus/socialmainos.h"

#include "engine/core/world.h"
#include "game/menus/web_page.h"

namespace ks {

void socialmainos::describe(Describe<socialmainos>& d) {
    d.name("socialmainos")
        .method("openaddress", &socialmainos::openaddress)
        .method("closee", &socialmainos::closee);
}

void socialmainos::openaddress() {
    openWebPage(world(), webAddresses(world()).socialPage);
}

void socialmainos::closee() {
    world().destroy(object());
}

} // namespace ks
