/*
 * Builds UI objects of a set size: `uiRect` gives both anchors the same point, so the rect does
 * not stretch with its parent, and `uiLabel` puts a text on such a rect, centred on its position
 * by the default pivot.
 */
#include "content/common/ui_parts.h"

#include "engine/ui/rect_transform.h"

namespace ks::content {

Object& uiRect(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
               Vec2 pivot) {
    Object& o = world.create(std::string(name), &parent);
    RectTransform::ensure(o).place(anchor, anchor, pivot, size);
    o.transform().setLocalPosition(Vec3(position, 0));
    return o;
}

Text& uiLabel(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
              int fontSize, std::string text) {
    auto& t = uiRect(world, name, parent, anchor, position, size).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.colour = Vec4(1, 1, 1, 1);
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

} // namespace ks::content
