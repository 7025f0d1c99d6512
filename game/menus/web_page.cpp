/*
 * Looks the web-page service up anew on each call, so that both public functions can do without
 * it.
 */
#include "game/menus/web_page.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

namespace {

WebPages* service(World& world) {
    WebPages* pages = world.system<WebPages>();
    // Opening the social page looks the service up twice; firstTime keeps that from logging the
    // warning twice.
    if (!pages && world.firstTime("web pages missing"))
        log::warn("web pages: no web-page service; the game's pages cannot be opened");
    return pages;
}

} // namespace

WebAddresses webAddresses(World& world) {
    WebPages* pages = service(world);
    return pages ? pages->addresses() : WebAddresses{"", ""};
}

void openWebPage(World& world, const std::string& address) {
    if (WebPages* pages = service(world))
        pages->open(address);
}

} // namespace ks
