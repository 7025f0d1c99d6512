#pragma once
// The ride's "bikespawn" with its scene values (the shared bike paint, the special paints, the slow
// tachometer face, the loading icon), and the loading icon it makes; the endless road it renews is
// built in content/world.
#include <memory>

#include "content/bike/bike_paint.h"
#include "engine/core/world.h"
#include "engine/ui/sprite.h"

namespace ks::content {

/// Template name of the loading icon; its root carries the tag "loading".
inline constexpr const char* kLoadingIcon = "loadingicon";

/// The slow machines' tachometer face (made once per run by the scene's assets).
std::shared_ptr<const Sprite> makeSlowFace();

/// Gives "bikespawn" (created if missing) the spawner's scene values; `buildsBike` only in the ride.
void setUpBikeSpawner(World& world, const BikePaint& paint, std::shared_ptr<const Sprite> slowFace,
                      bool buildsBike);

/// Registers the loading icon.
void registerSpawnerTemplates(World& world);

} // namespace ks::content
