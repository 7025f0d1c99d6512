/*
 * Builds the pieces that hang on a bike's body and wheels as objects with primitive meshes. Shapes
 * and holder variants go through addPiece, which picks the mesh and places the object; a shape
 * with material slots goes through addSlotted, which builds one mesh with a submesh per slot.
 * Sizes and places come from the bike's look, materials from the paint. Places are local to the
 * parent: on the body z runs forward from the rear axle, on a wheel the origin is its centre.
 */
#include "content/bike/bike_parts.h"

#include <algorithm>

#include "content/common/shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ks::content {

namespace {

/// How the variants of a holder differ from the stock part: each step up a bigger part (the carbon
/// variant a little smaller than the largest), and for round parts another spoke count.
constexpr float kVariantSize[kVariantCount] = {1.0f, 1.12f, 1.24f, 1.36f, 1.18f};
// Few segments turn a round part into a polygon: 5 gives a pentagon, 20 looks round. Both tables
// are indexed by variant, so a holder may ask for at most kVariantCount.
constexpr int kVariantSegments[kVariantCount] = {20, 5, 8, 6, 12};

// Reads `size` by primitive: a box takes edge lengths, a cylinder or capsule takes the radius in x
// and the height in y and ignores z, and a sphere ignores it all because addPiece applies it as
// scale.
std::shared_ptr<Mesh> meshOf(Primitive p, Vec3 size, int segments) {
    switch (p) {
    case Primitive::Box:
        return primitives::box(size);
    case Primitive::Cylinder:
        return primitives::cylinder(size.x, size.y, segments);
    case Primitive::Capsule:
        return primitives::capsule(size.x, std::max(size.y, 2.0f * size.x), segments, 4);
    case Primitive::Sphere:
        break;
    }
    // A unit sphere stretched by the object's scale to the radii.
    return primitives::sphere(1.0f, segments, std::max(segments / 2, 4));
}

/// Boxes side by side along z filling `size`, one submesh each, so each takes its own material slot.
std::shared_ptr<Mesh> slottedBox(const std::string& name, Vec3 size, int slots) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<std::vector<std::uint32_t>> submeshes;
    float length = size.z / static_cast<float>(slots);
    for (int i = 0; i < slots; ++i) {
        // Alternate heights so the parts read as separate panels.
        Vec3 part(size.x, size.y * (i % 2 == 0 ? 1.0f : 0.85f), length * 0.98f);
        auto box = primitives::box(part);
        // Centre of box i, counted from the back: with size.z 1 and four slots the centres are
        // -0.375, -0.125, 0.125 and 0.375, with gaps of 0.005 left by the factor 0.98.
        Vec3 offset(0, 0, -size.z / 2 + length * (static_cast<float>(i) + 0.5f));
        // Taken before this box's vertices are added: its indices count from 0 and must be shifted
        // past the vertices already in the list.
        auto base = static_cast<std::uint32_t>(positions.size());
        for (size_t v = 0; v < box->positions.size(); ++v) {
            positions.push_back(box->positions[v] + offset);
            normals.push_back(box->normals[v]);
            uvs.push_back(box->uvs.empty() ? Vec2(0) : box->uvs[v]);
        }
        std::vector<std::uint32_t> triangles;
        for (std::uint32_t index : box->submeshes.front())
            triangles.push_back(base + index);
        submeshes.push_back(std::move(triangles));
    }
    return Mesh::fromLists(name, std::move(positions), std::move(submeshes), std::move(normals),
                           std::move(uvs));
}

Object& addSlotted(World& world, Transform* parent, const BikeShape& b, const BikePaint& paint) {
    Object& o = place(world, b.name, parent, b.at, b.euler);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = slottedBox(b.name, b.size, static_cast<int>(b.slots.size()));
    // Pushed in slot order, the order in which slottedBox makes the submeshes, so that material i
    // lands on panel i.
    for (Surface s : b.slots)
        r.materials.push_back(paint.of(s));
    return o;
}

} // namespace

Object& addPiece(World& world, std::string name, Transform* parent, Primitive primitive, Vec3 size, Vec3 at,
                 Vec3 euler, std::shared_ptr<Material> material, int segments) {
    Object& o = shape(world, std::move(name), meshOf(primitive, size, segments), std::move(material), parent,
                      at, euler);
    // The radii are applied here as scale, so a child put under this object would be stretched
    // too.
    if (primitive == Primitive::Sphere)
        o.transform().setLocalScale(size);
    return o;
}

Object& addHolder(World& world, Transform* parent, const Holder& h, const BikePaint& paint) {
    Object& holder = place(world, h.name, parent, h.at, h.euler);
    for (int v = 0; v < h.variants; ++v) {
        // Scales from the stock size, not from the previous variant: a box 0.2 high becomes 0.224
        // as variant 2 and 0.236 as variant 5.
        Vec3 size = h.size * kVariantSize[v];
        if (h.primitive == Primitive::Cylinder)
            size.y = h.size.y; // round parts vary in radius and spokes, not thickness
        Object& part = addPiece(world, "variant" + std::to_string(v + 1), &holder.transform(), h.primitive,
                                size, Vec3(0), Vec3(0), paint.of(h.surface, v), kVariantSegments[v]);
        part.setActive(v == 0);
        if (!h.tag.empty())
            part.setTag(h.tag);
    }
    return holder;
}

void addStickers(World& world, Transform* body, const BikeLook& l, const BikePaint& paint) {
    // On the tank's side facing the ride camera (+x), turned to face outwards.
    Vec3 at(l.bodySize.x / 2 + 0.006f, l.bodyHeight, l.wheelbase * 0.58f);
    // The 0.006 in x lifts the stickers off the tank's surface, so the two do not flicker through
    // each other. The quarter turn lays the quad's width along the bike's z, which is why the
    // width below comes from bodySize.z.
    Object& parent = place(world, "stickerparent", body, at, Vec3(0, -90, 0));
    Vec2 size(l.bodySize.z * 0.55f, l.bodySize.y * 0.6f);
    for (int i = 0; i < kStickerCount; ++i) {
        Object& s = shape(world, "sticker" + std::to_string(i + 1), primitives::quad(size),
                          paint.sticker[static_cast<size_t>(i)], &parent.transform(), Vec3(0));
        s.setActive(false);
    }
}

void addShapes(World& world, Transform* body, const BikeLook& look, const BikePaint& paint) {
    for (const BikeShape& b : look.shapes) {
        Object& o = b.slots.empty() ? addPiece(world, b.name, body, b.primitive, b.size, b.at, b.euler,
                                               paint.of(b.surface))
                                    : addSlotted(world, body, b, paint);
        if (!b.tag.empty())
            o.setTag(b.tag);
    }
}

void addBodyHolders(World& world, Transform* body, const BikeLook& l, const BikePaint& paint) {
    float wb = l.wheelbase;
    // Places scale with the look, so parts follow a longer bike: at a wheelbase of 1.4 the turbo
    // sits at z 1.008.
    const Holder holders[] = {
        {"iskarinpaikka", Primitive::Box, Vec3(0.05f, l.seatHeight * 0.8f, 0.05f),
         Vec3(0.1f, l.seatHeight * 0.45f, wb * 0.12f), Vec3(-25, 0, 0), Surface::Accent},
        {"chassisparent", Primitive::Box, Vec3(0.22f, 0.2f, 0.32f), Vec3(0, 0.1f, wb * 0.5f), Vec3(0),
         Surface::Chassis},
        {"putkenpaikka", Primitive::Cylinder, Vec3(0.04f, 0.5f, 0), Vec3(0.14f, 0.05f, 0.05f), Vec3(90, 0, 0),
         Surface::Accent},
        {"nitronpaikka", Primitive::Capsule, Vec3(0.05f, 0.3f, 0),
         Vec3(0.17f, l.seatHeight - 0.14f, wb * 0.18f), Vec3(90, 0, 0), Surface::Accent},
        {"turbonpaikka", Primitive::Cylinder, Vec3(0.08f, 0.1f, 0),
         Vec3(0.17f, l.bodyHeight - 0.12f, wb * 0.72f), Vec3(0, 0, 90), Surface::Accent, 2},
    };
    for (const Holder& h : holders)
        addHolder(world, body, h, paint);
    addStickers(world, body, l, paint);
}

void addWheelParts(World& world, Transform* wheel, const BikeLook& l, const BikePaint& paint, bool front) {
    float r = l.wheelRadius;
    float width = !front && l.rearTyreWidth > 0 ? l.rearTyreWidth : l.tyreWidth;
    // The camera's side: with a twin-tyred wheel, the outer tyre on +x carries the holders.
    float side = l.track / 2;
    // Wheels spin about the bike's x axis: the round parts lie along it.
    Vec3 axis(0, 0, 90);
    addPiece(world, "tyre", wheel, Primitive::Cylinder, Vec3(r, width, 0), Vec3(side, 0, 0), axis, paint.tyre,
             24);
    // A track of 0 means a single tyre: `side` is then 0 and the tyre above is centred. A track of
    // 0.3 puts the pair at x 0.15 and -0.15.
    if (l.track > 0) {
        addPiece(world, "inner tyre", wheel, Primitive::Cylinder, Vec3(r, width, 0), Vec3(-side, 0, 0), axis,
                 paint.tyre, 24);
        addPiece(world, "inner rim", wheel, Primitive::Cylinder, Vec3(r * 0.62f, width * 1.1f, 0),
                 Vec3(-side, 0, 0), axis, front ? paint.rim1 : paint.rim2, 20);
    }
    Surface rim = front ? Surface::Rim1 : Surface::Rim2;
    // At 1.1 tyre widths the rim stands out by 5 percent of the width on each side. Its largest
    // variant has 0.62 * 1.36 = 0.84 of the wheel's radius and so stays inside the tyre.
    addHolder(world, wheel,
              {front ? "parts1" : "parts2", Primitive::Cylinder, Vec3(r * 0.62f, width * 1.1f, 0),
               Vec3(side, 0, 0), axis, rim, kVariantCount, "rim"},
              paint);
    if (front)
        addPiece(world, "vannekehaetu", wheel, Primitive::Cylinder, Vec3(r * 0.8f, width * 1.04f, 0),
                 Vec3(side, 0, 0), axis, paint.rim1, 24);
    float disc = front ? 0.4f : 0.3f;
    // Centred 0.7 widths out, beyond the rim's face at 0.55 widths, so that the rim does not hide
    // it.
    addHolder(world, wheel,
              {front ? "parts3" : "parts4", Primitive::Cylinder, Vec3(r * disc, 0.02f, 0),
               Vec3(side + width * 0.7f, 0, 0), axis, Surface::Accent},
              paint);
    addPiece(world, "spoke", wheel, Primitive::Box, Vec3(width * 1.2f, r * 1.2f, 0.05f), Vec3(side, 0, 0),
             Vec3(0), paint.metal);
}

} // namespace ks::content
