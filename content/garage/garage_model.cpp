/*
 * Builds the showroom version of each bike model and registers it as a template. buildGarageModel
 * starts from the common look, hangs part holders, stickers and model-specific pieces on it, and
 * ends with the tags and the figures in rendertiedot. The extras look up rims and discs by path
 * and the retagging walks the finished tree, so both must come after the parts they search for.
 * Models are picked by index, which has to agree between bikeModels() and garageBikes().
 */
#include "content/garage/garage_model.h"

#include "content/bike/bike_model.h"
#include "content/bike/bike_parts.h"
#include "content/common/shape.h"
#include "content/data/garage_bikes.h"
#include "content/data/garage_slots.h"
#include "engine/render/primitives.h"
#include "game/garage/names.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks::content {

namespace {

/// The models with a second front-rim piece, the one whose frame carries the fairings, the one with
/// a painted cross frame, and the two with a visible turbo.
constexpr int kTwinRims[] = {4, 8};
constexpr int kFramedFairing = 8;
constexpr int kCrossFrame = 6;
// These are model indices; garage::kVisibleTurbo, used in addExtras, is the name of the turbo
// piece.
constexpr int kVisibleTurbo[] = {15, 16};

void retag(Transform& t, std::string_view from, const std::string& to) {
    // Matches the whole tag, so turning "body" into "body1" leaves "chassis" alone, and a second
    // run would change nothing.
    if (t.object().tag() == from)
        t.object().setTag(to);
    for (Transform* c : t.children())
        retag(*c, from, to);
}

void setGarageValues(Object& root, const BikeModel& model) {
    // The index is not checked, so the garage table needs an entry for every model.
    const GarageBike& g = garageBikes()[static_cast<std::size_t>(model.index)];
    auto& data = root.addComponent<rendertiedot>();
    data.name = g.name;
    data.prize = g.price;
    data.mopo = model.index;
    // Only model 0 starts unlocked; the others start at 0.
    data.unlocked = model.index == 0 ? 1 : 0;
    data.speed = g.speed;
    data.acc = g.acc;
    data.wheelie = g.wheelie;
    data.grip = g.grip;
    data.durability = g.durability;
}

void addSlotted(World& world, Transform* body, std::string name, Vec3 size, Vec3 at,
                std::vector<Surface> slots, const BikePaint& paint) {
    // A look holding a single shape, so that addShapes can give the piece several material slots;
    // addPiece takes just one material.
    BikeLook only;
    BikeShape s;
    s.name = std::move(name);
    s.size = size;
    s.at = at;
    s.slots = std::move(slots);
    only.shapes.push_back(std::move(s));
    addShapes(world, body, only, paint);
}

/// The inner rims of a twin-tyred model: a hub ring in the carbon variant of both rims, and an inner
/// ring (the second child) beside every rear disc variant.
void addTwinRimPieces(World& world, const BikeLookParts& parts, const BikeLook& l, const BikePaint& paint) {
    for (Object* wheel : {&parts.frontWheel, &parts.rearWheel}) {
        Transform* carbonRim =
            wheel->transform().find(wheel == &parts.frontWheel ? "parts1/variant5" : "parts2/variant5");
        // A wheel without this variant is skipped, and the other wheel is still handled.
        if (carbonRim)
            addPiece(world, "hubring", carbonRim, Primitive::Cylinder, Vec3(l.wheelRadius * 0.3f, 0.02f, 0),
                     Vec3(0, 0.06f, 0), Vec3(0), paint.rim2, 12);
    }
    Transform* discs = parts.rearWheel.transform().find("parts4");
    if (!discs)
        return;
    for (int v = 0; v < discs->childCount(); ++v) {
        Transform& disc = discs->child(v);
        // The bolt goes in before the ring to make the ring the second child. Both hang under the
        // disc variant, not under parts4, so the loop's childCount does not grow.
        addPiece(world, "discbolt", &disc, Primitive::Cylinder, Vec3(l.wheelRadius * 0.08f, 0.03f, 0),
                 Vec3(0), Vec3(0), paint.metal, 8);
        addPiece(world, "innerring", &disc, Primitive::Cylinder, Vec3(l.wheelRadius * 0.5f, 0.015f, 0),
                 Vec3(0, -0.04f, 0), Vec3(0), paint.rim2, 16);
    }
}

/// The named pieces only some models carry.
void addExtras(World& world, const BikeModel& model, const BikeLookParts& parts, const BikePaint& paint) {
    const BikeLook& l = model.look;
    Transform* body = &parts.body.transform();
    int i = model.index;
    // The checks are independent, not alternatives: model 8 gets the twin rims here and the framed
    // fairing below.
    if (i == kTwinRims[0] || i == kTwinRims[1]) {
        addPiece(world, "vannekehaetu2", &parts.frontWheel.transform(), Primitive::Cylinder,
                 Vec3(l.wheelRadius * 0.45f, l.tyreWidth * 1.12f, 0), Vec3(-l.track / 2, 0, 0),
                 Vec3(0, 0, 90), paint.rim2, 12);
        addTwinRimPieces(world, parts, l, paint);
    }
    // The order of the slots matters: Body fills slots 0, 2 and 4, Chassis slot 1 and Metal slot
    // 3.
    if (i == kFramedFairing)
        addSlotted(world, body, "chassis333", Vec3(0.44f, 0.1f, 1.1f),
                   Vec3(0, l.bodyHeight * 0.9f, l.wheelbase * 0.6f),
                   {Surface::Body, Surface::Chassis, Surface::Body, Surface::Metal, Surface::Body}, paint);
    if (i == kCrossFrame)
        addSlotted(world, body, "crossirunko", Vec3(0.08f, 0.08f, l.wheelbase * 0.6f),
                   Vec3(0, l.bodyHeight * 0.3f, l.wheelbase * 0.45f), {Surface::Chassis, Surface::Metal},
                   paint);
    if (i == kVisibleTurbo[0] || i == kVisibleTurbo[1]) {
        Object& turbo = addPiece(world, std::string(garage::kVisibleTurbo), body, Primitive::Cylinder,
                                 Vec3(0.16f, 0.24f, 0), Vec3(0.2f, l.bodyHeight * 0.7f, l.wheelbase * 0.55f),
                                 Vec3(0, 0, 90), paint.metal, 16);
        // Replaces the piece's scale with 0.6 on every axis; it does not multiply the scale it
        // had.
        turbo.transform().setLocalScale(Vec3(0.6f));
    }
}

Object& buildGarageModel(World& world, const BikeModel& model, const BikePaint& paint) {
    Object& root = world.create(garageModelName(model.index));
    root.setTag(std::string(garage::kShowroomTag));
    BikeLookParts parts = buildLook(world, root.transform(), model, paint, BikeUse::Garage);
    for (const Holder& h : garageSlotHolders(model.look))
        addHolder(world, &parts.body.transform(), h, paint);
    addStickers(world, &parts.body.transform(), model.look, paint);
    addExtras(world, model, parts, paint);
    // The garage paints the fairings through this tag; the ride's models use "body".
    retag(root.transform(), "body", "body1");
    setGarageValues(root, model);
    return root;
}

} // namespace

std::string garageModelName(int index) {
    // The index must lie within bikeModels(), as operator[] does not check it. Root objects and
    // templates both take their names from here, so the two match.
    return "garage" + bikeModels()[static_cast<std::size_t>(index)].resource;
}

void registerGarageBikeModels(World& world, std::shared_ptr<const BikePaint> paint) {
    // The name is looked up through model.index, so each model's index must equal its position in
    // the table. The lambda shares ownership of the paint but only refers to the model, so the
    // table must outlive the templates.
    for (const BikeModel& model : bikeModels())
        world.registerTemplate(garageModelName(model.index), [paint, &model](World& w) -> Object& {
            return buildGarageModel(w, model, *paint);
        });
}

} // namespace ks::content
