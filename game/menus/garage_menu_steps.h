#pragma once
// The steps the garage's menu cases are made of: panels moved in and out, the camera pivot, the
// slider panel, the turntable's drag, the click, the back buttons and the ride starts.
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/component.h"

namespace ks {

struct Sprite;

namespace menu {

/// The far points a panel is hidden at.
inline constexpr Vec3 kH1{9990, 150, 0};
inline constexpr Vec3 kH2{99990, 150, 0};
inline constexpr Vec3 kH3{9990, 0, 0};
inline constexpr Vec3 kH4{99990, 0, 0};
/// The camera pivot's places: every view, and the paint and upgrades menus.
inline constexpr Vec3 kP1{0.13f, -4.8f, 40.31f};
inline constexpr Vec3 kP2{1.0f, -4.8f, 40.31f};

void click(World& world);
/// Every panel named to local `at`, in order.
void move(World& world, std::initializer_list<std::string_view> panels, Vec3 at);
/// The panel to the local position of the anchor object.
void moveTo(World& world, std::string_view panel, std::string_view anchor);
void tabsHidden(World& world);
/// The paint menu to its second parking place, both parts menus to the first.
void parkPaintAndParts(World& world);
void sliders(World& world, bool on);
void drag(World& world, bool on);
void pivot(World& world, Vec3 at);
/// Saves the bike on the turntable as the selected bike "mopo".
void bikeToMopo(World& world);
/// The images of the two back buttons.
void backButtons(World& world, const std::shared_ptr<const Sprite>& primary,
                 const std::shared_ptr<const Sprite>& secondary);
/// The loading icon on "Canvas" (from "bikespawn").
void loading(World& world);
/// The shown bike's statistics of its fitted parts: fitting restarted, computed and stored.
void refitShownBike(World& world);

} // namespace menu
} // namespace ks
