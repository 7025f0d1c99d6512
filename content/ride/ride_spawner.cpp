/*
 * Puts the scene values on the "bikespawn" component and defines the loading icon it refers to by
 * template name. registerSpawnerTemplates() makes that name known to the world, while
 * setUpBikeSpawner() stores only the name and builds no icon.
 */
#include "content/ride/ride_spawner.h"

#include "content/common/anchors.h"
#include "content/common/shape.h"
#include "content/common/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ride/bikespawn.h"

namespace ks::content {

namespace {

Object& buildLoadingIcon(World& world) {
    Object& icon = world.create(kLoadingIcon);
    icon.setTag("loading");
    RectTransform::ensure(icon).place(kCentre, kCentre, kCentre, Vec2(96, 96));
    auto& image = icon.addComponent<Image>();
    image.sprite = discSprite("loading", Vec4(0.95f, 0.95f, 0.95f, 0.85f));
    // Touches pass through the icon to the controls under it.
    image.raycastTarget = false;
    return icon;
}

} // namespace

std::shared_ptr<const Sprite> makeSlowFace() {
    // A warmer face than the scene's own, so a slow machine shows at a glance.
    return dialSprite("mittarihidas", Vec4(0.3f, 0.12f, 0.05f, 0.9f), Vec4(1, 0.85f, 0.6f, 1));
}

void setUpBikeSpawner(World& world, const BikePaint& paint, std::shared_ptr<const Sprite> slowFace,
                      bool buildsBike) {
    // Object and component are both reused if present, so other set-up code can share them; the
    // ride's crash objects require "bikespawn" by name and therefore come after this call.
    Object* o = world.find("bikespawn");
    if (!o)
        o = &world.create("bikespawn");
    bikespawn* s = o->getComponent<bikespawn>();
    if (!s)
        s = &o->addComponent<bikespawn>();
    s->buildsbike = buildsBike ? 1 : 0;
    s->loadingicon = kLoadingIcon;
    s->mittarihidas = std::move(slowFace);
    s->chassismaterial = paint.chassis;
    s->vanne1material = paint.rim1;
    s->vanne2material = paint.rim2;
    s->bodymaterial = paint.body;
    s->seatmaterial = paint.seat;
    s->specialpaint = paint.special;
}

void registerSpawnerTemplates(World& world) {
    world.registerTemplate(kLoadingIcon, buildLoadingIcon);
}

} // namespace ks::content
