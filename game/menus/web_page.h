#pragma once
// The menus' way to the web-page service: a world without it logs a warning and opens nothing.
#include <string>

#include "services/web_pages/web_pages.h"

namespace ks {

class World;

/// The game's page addresses: the service's, or empty ones (with a warning) when it is absent.
WebAddresses webAddresses(World& world);
/// Opens `address` in the browser through the service.
void openWebPage(World& world, const std::string& address);

} // namespace ks
