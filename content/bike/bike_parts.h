#pragma once
// The pieces a bike model is made of beyond its frame: the silhouette pieces of its table entry, the
// part holders with one child per part variant, and the sticker holder.
#include <string>

#include "content/bike/bike_paint.h"
#include "content/data/bikes.h"
#include "content/data/part_holder.h"
#include "engine/core/world.h"

namespace ks::content {

/// A new object `name` under `parent` drawing one primitive (see BikeShape for what `size` means).
Object& addPiece(World& world, std::string name, Transform* parent, Primitive primitive, Vec3 size, Vec3 at,
                 Vec3 euler, std::shared_ptr<Material> material, int segments = 16);

/// A part holder with one child per variant ("variant1" ...), only the first (the stock part) shown.
Object& addHolder(World& world, Transform* parent, const Holder& h, const BikePaint& paint);

/// Every silhouette piece of the look under the visual body (its origin at the rear axle).
void addShapes(World& world, Transform* body, const BikeLook& look, const BikePaint& paint);

/// The sticker holder "stickerparent" on the tank's camera side, with the nine stickers switched off.
void addStickers(World& world, Transform* body, const BikeLook& look, const BikePaint& paint);

/// The holders that hang on the visual body, the sticker holder and the rear wheel's marker.
void addBodyHolders(World& world, Transform* body, const BikeLook& look, const BikePaint& paint);

/// The tyres, the rim holder and the disc or sprocket holder of one wheel (front: "parts1", "parts3"
/// and "vannekehaetu"; rear: "parts2", "parts4").
void addWheelParts(World& world, Transform* wheel, const BikeLook& look, const BikePaint& paint, bool front);

} // namespace ks::content
