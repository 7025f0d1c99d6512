#pragma once
// How the bike on the turntable shows a part variant: one child of the slot's holder switched on, the
// carbon or plain look of the carbon slots, and the rear-wheel parts moved to the rear wheel.
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/material.h"

namespace ks {

class Object;
class World;

/// The shared materials of the carbon slots' looks (the colour editor's, set in the scene).
struct PartMaterials {
    /// Rim colour 1 and rim colour 2.
    std::shared_ptr<Material> rim1;
    std::shared_ptr<Material> rim2;
    /// The chassis surface: a chassis that is not carbon shows the chassis colour.
    std::shared_ptr<Material> chassis;
    /// Special paint 0, the plain body: fairings that are not carbon.
    std::shared_ptr<Material> body;
    /// Special paint 13, the carbon of variant 5.
    std::shared_ptr<Material> carbon;
};

/// Switches off the five children of "parts<slot>" and on child `variant` - 1 (child 0 for 0).
void showVariantChild(World& world, int slot, int variant);

/// The look of slot `slot` of bike `bike` at `variant`: carbon on the slot's objects at the carbon
/// variant of a carbon slot; otherwise an object (or material slot) that shows carbon gets its plain
/// material back, and every other look (a special paint, a colour) stays. The extra rim pieces of
/// bikes 4 and 8 have no plain material and keep what they show. The objects found by tag (chassis,
/// fairings) go into `tagged`; other slots change nothing.
void showSlotLook(World& world, int bike, int slot, int variant, const PartMaterials& materials,
                  std::vector<Handle<Object>>& tagged);

/// Moves each named object to the rear wheel's place "takarenkaanpaikka" along the bike (world x).
void alignToRearWheel(World& world, std::initializer_list<std::string_view> names);
/// Moves "parts2", "parts4", "parts15" and "parts14" to the rear wheel's place.
void alignRearWheelParts(World& world);

} // namespace ks
