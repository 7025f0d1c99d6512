#pragma once
// The pieces the garage's screens are built from: panels, captioned buttons, the menu switch's
// buttons and labelled bar sliders.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_call.h"

namespace ks::content {

/// Where a UI rect sits in its parent: the anchor point, the offset of the rect's centre from it, its size.
struct UiPlace {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
};

/// A panel of `colour` (a rounded face when `rounded`).
Object& garagePanel(World& world, std::string_view name, Transform& parent, UiPlace at, Vec4 colour);
/// A caption; `colour` white unless given.
Text& garageLabel(World& world, std::string_view name, Transform& parent, UiPlace at, int fontSize,
                  std::string text, Vec4 colour = Vec4(1, 1, 1, 1));
/// A button whose caption is the text child `captionName`, calling `call` when tapped (nothing for an
/// empty call: another part of the game binds it).
Object& garageButton(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                     UiCall call, Vec4 colour, std::string_view captionName = "label");
/// A menu switch button: `shownumber` `number`, its tap running `action` ("showopti" or "hideoptions").
Object& menuButton(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                   int number, const char* action, Vec4 colour);
/// An empty placed object whose local position a menu case moves a panel to.
Object& anchor(World& world, std::string_view name, Transform& canvas, UiPlace at);
/// A panel placed like its anchor and parked at `hidden` until a menu case shows it; with a title.
Object& hiddenPanel(World& world, std::string_view name, Transform& canvas, UiPlace at, Vec3 hidden,
                    std::string title = {});
/// The "X" of a panel: the menu switch's close case `number`.
Object& closeButton(World& world, Transform& panel, int number);
/// Moves `control` under every one of `windows` that shares its parent, so an open window covers it.
void drawUnder(World& world, Transform& control, std::span<const std::string_view> windows);
inline void drawUnder(World& world, Transform& control, std::initializer_list<std::string_view> windows) {
    drawUnder(world, control, std::span<const std::string_view>(windows.begin(), windows.size()));
}
/// The garage's windows and menus that open over its buttons.
inline constexpr std::string_view kGarageWindows[] = {
    "partsmenu",      "partsmenu2",    "paintmenu",        "upgradeskehys", "statspohja",
    "kustompohja",    "racepohja",     "sellmenu",         "levelwindow",   "levelmenu",
    "fullseriesmenu", "mystatswindow", "dailyrankingmenu", "namemenu"};
/// A bar slider from `min` to `max` with its caption on the left; the player may drag it when `playerSets`.
Slider& barSlider(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                  float min, float max, bool playerSets);

} // namespace ks::content
