/*
 * Assembles the garage's screen pieces by layering: a placed rect gets an image, then a caption,
 * then a button or slider with its call. The richer builders call the simpler ones and return the
 * object or component, so callers can go on adjusting it. Panels that menus move are set by local
 * position.
 */
#include "content/garage/garage_ui.h"

#include <algorithm>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/colours.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/showoptions2.h"

namespace ks::content {

namespace {

Object& rect(World& world, std::string_view name, Transform& parent, UiPlace at) {
    return uiRect(world, name, parent, at.anchor, at.position, at.size);
}

// The colour goes into the sprite here, whereas `garagePanel` tints the image itself.
Object& face(World& world, std::string_view name, Transform& parent, UiPlace at, Vec4 colour) {
    Object& o = rect(world, name, parent, at);
    o.addComponent<Image>().sprite = buttonSprite(std::string(name), colour);
    return o;
}

} // namespace

Object& garagePanel(World& world, std::string_view name, Transform& parent, UiPlace at, Vec4 colour) {
    Object& o = rect(world, name, parent, at);
    o.addComponent<Image>().colour = colour;
    return o;
}

Text& garageLabel(World& world, std::string_view name, Transform& parent, UiPlace at, int fontSize,
                  std::string text, Vec4 colour) {
    Text& t = uiLabel(world, name, parent, at.anchor, at.position, at.size, fontSize, std::move(text));
    t.colour = colour;
    return t;
}

// The caption's rect is as large as the button and centred on it. An empty call adds no entry to
// `onClick`, so a caller can bind the button once it exists.
Object& garageButton(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                     UiCall call, Vec4 colour, std::string_view captionName) {
    Object& o = face(world, name, parent, at, colour);
    garageLabel(world, captionName, o.transform(), {kCentre, Vec2(0), at.size}, 24, std::move(caption));
    auto& button = o.addComponent<Button>();
    if (!call.method.empty())
        button.onClick.push_back(std::move(call));
    return o;
}

// The tap is sent to the button's own object, where `showoptions2` holds the number, so `action`
// has to name one of its methods.
Object& menuButton(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                   int number, const char* action, Vec4 colour) {
    Object& o = face(world, name, parent, at, colour);
    o.addComponent<showoptions2>().shownumber = number;
    garageLabel(world, "label", o.transform(), {kCentre, Vec2(0), at.size}, 24, std::move(caption));
    o.addComponent<Button>().onClick.push_back(UiCall::on(o, action));
    return o;
}

// `at.position` is written straight in as the local position, so it counts from the parent's
// origin rather than from the anchor point.
Object& anchor(World& world, std::string_view name, Transform& canvas, UiPlace at) {
    Object& o = world.create(std::string(name), &canvas);
    RectTransform::ensure(o).place(at.anchor, at.anchor, kCentre, at.size);
    o.transform().setLocalPosition(Vec3(at.position, 0));
    return o;
}

// Later siblings draw over earlier ones, so the control takes the lowest index among itself and
// the windows. A control at 9 with windows at 4 and 7 moves to 4, pushing them to 5 and 8. One
// already below them stays put, and windows that are missing or have another parent are skipped.
void drawUnder(World& world, Transform& control, std::span<const std::string_view> windows) {
    int under = control.siblingIndex();
    for (std::string_view name : windows) {
        Object* window = world.find(name);
        if (window && window->transform().parent() == control.parent())
            under = std::min(under, window->transform().siblingIndex());
    }
    control.setSiblingIndex(under);
}

Object& hiddenPanel(World& world, std::string_view name, Transform& canvas, UiPlace at, Vec3 hidden,
                    std::string title) {
    Object& p = garagePanel(world, name, canvas, at, kGaragePanel);
    RectTransform::ensure(p).place(at.anchor, at.anchor, kCentre, at.size);
    // This replaces the position `at` gave the panel; only its anchor and size remain in effect.
    p.transform().setLocalPosition(hidden);
    if (!title.empty())
        garageLabel(world, "title", p.transform(), {Vec2(0.5f, 1), Vec2(0, -24), Vec2(at.size.x, 40)}, 26,
                    std::move(title), kGold);
    return p;
}

Object& closeButton(World& world, Transform& panel, int number) {
    return menuButton(world, "closebutton", panel, {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", number,
                      "hideoptions", kDangerRed);
}

// The row carries the suffix "row", leaving the plain name to the bar that holds the slider.
Slider& barSlider(World& world, std::string_view name, Transform& parent, UiPlace at, std::string caption,
                  float min, float max, bool playerSets) {
    // The caption takes 40 percent of the width and the bar the rest. A row 300 wide gives 120 and
    // 180, and the two, anchored to opposite edges, meet without overlapping.
    float captionWidth = at.size.x * 0.4f;
    Object& row = rect(world, std::string(name) + "row", parent, at);
    garageLabel(world, "caption", row.transform(),
                {Vec2(0, 0.5f), Vec2(captionWidth / 2, 0), Vec2(captionWidth, at.size.y)}, 18,
                std::move(caption))
        .alignment = TextAnchor::MiddleLeft;
    Vec2 barSize(at.size.x - captionWidth, at.size.y * 0.55f);
    Object& bar = garagePanel(world, name, row.transform(), {Vec2(1, 0.5f), Vec2(-barSize.x / 2, 0), barSize},
                              Vec4(0.25f, 0.26f, 0.3f, 1));
    // A bar that only displays a value ignores taps, so the player can't drag it.
    bar.getComponent<Image>()->raycastTarget = playerSets;
    auto& slider = bar.addComponent<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.value = min;
    Object& fill = world.create("fill", &bar.transform());
    RectTransform::ensure(fill).stretch();
    auto& fillImage = fill.addComponent<Image>();
    fillImage.colour = playerSets ? kAccentOrange : kGold;
    // The fill lies over the bar, so it must let touches through for a drag to reach the slider.
    fillImage.raycastTarget = false;
    slider.fillRect = Handle<RectTransform>(*fill.getComponent<RectTransform>());
    return slider;
}

} // namespace ks::content
