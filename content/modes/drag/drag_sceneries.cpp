// The four drag-strip sceneries: asphalt stands, desert, night lights and a harbour, from one table.
#include <array>
#include <string>

#include "content/common/shape.h"
#include "content/modes/drag/drag_heat.h"
#include "content/modes/drag/drag_templates.h"
#include "engine/render/primitives.h"
#include "game/modes/drag/gamelogic.h"

namespace ks::content {

namespace {

enum class Props { Stands, Rocks, Lamps, Cranes };

struct SceneryLook {
    Vec4 ground;
    Vec4 building;
    Vec4 accent;
    Props props;
    bool glowing;
};

constexpr std::array<SceneryLook, 4> kLooks{{
    {{0.35f, 0.36f, 0.38f, 1}, {0.55f, 0.56f, 0.6f, 1}, {0.85f, 0.15f, 0.1f, 1}, Props::Stands, false},
    {{0.78f, 0.62f, 0.38f, 1}, {0.6f, 0.42f, 0.25f, 1}, {0.25f, 0.45f, 0.2f, 1}, Props::Rocks, false},
    {{0.08f, 0.08f, 0.12f, 1}, {0.15f, 0.15f, 0.2f, 1}, {1.0f, 0.95f, 0.7f, 1}, Props::Lamps, true},
    {{0.1f, 0.3f, 0.5f, 1}, {0.7f, 0.45f, 0.1f, 1}, {0.2f, 0.5f, 0.7f, 1}, Props::Cranes, false},
}};

/// The strip the sceneries line: from behind the start to past the longest finish, metres of world x.
constexpr float kFrom = -60.0f;
constexpr float kTo = 1240.0f;
constexpr float kSpacing = 80.0f;
/// The far side of the strip, where the props stand (the camera looks from the near side).
constexpr float kFarSide = 16.0f;

struct Builder {
    World& world;
    Transform& root;
    Vec3 origin;
    std::shared_ptr<Material> ground, building, accent;

    /// A piece at a world position of the strip (the scenery is loaded at `origin`).
    Object& piece(const char* name, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& m,
                  Vec3 world) {
        return shape(this->world, name, std::move(mesh), m, &root, world - origin);
    }
};

void stands(Builder& b, float x) {
    b.piece("stand", primitives::box(Vec3(50, 6, 8)), b.building, Vec3(x, 3, kFarSide + 4));
    b.piece("roof", primitives::box(Vec3(52, 0.4f, 10)), b.accent, Vec3(x, 7, kFarSide + 4));
}

void rocks(Builder& b, float x) {
    b.piece("rock", primitives::sphere(3.0f, 10, 6), b.building, Vec3(x + 10, 1, kFarSide + 6));
    b.piece("cactus", primitives::cylinder(0.4f, 4.0f, 8), b.accent, Vec3(x + 35, 2, kFarSide));
}

void lamps(Builder& b, float x) {
    b.piece("pole", primitives::cylinder(0.2f, 10.0f, 8), b.building, Vec3(x, 5, kFarSide - 6));
    b.piece("lamp", primitives::sphere(0.8f, 10, 6), b.accent, Vec3(x, 10.5f, kFarSide - 6));
}

void cranes(Builder& b, float x) {
    b.piece("container", primitives::box(Vec3(12, 2.6f, 2.5f)), b.building, Vec3(x + 20, 1.3f, kFarSide - 4));
    b.piece("crane", primitives::box(Vec3(1.2f, 24, 1.2f)), b.building, Vec3(x, 12, kFarSide + 14));
    b.piece("jib", primitives::box(Vec3(24, 1.0f, 1.0f)), b.building, Vec3(x + 8, 24, kFarSide + 14));
}

// The start area belongs to the strip, so a free ride (which loads no scenery) has none: the six cones
// the start light colours, and the marshal waving the riders off, whom the trophy sends away.
void startArea(Builder& b) {
    auto cone = Material::create("cone", Vec4(0.5f, 0.5f, 0.5f, 1));
    for (int i = 0; i < 6; ++i) {
        float x = -2.0f + 2.0f * static_cast<float>(i % 3);
        float z = i < 3 ? -3.6f : 3.6f + kOpponentLane;
        b.piece(("conee" + std::to_string(i + 1)).c_str(), primitives::cylinder(0.2f, 0.6f, 10), cone,
                Vec3(x, 0.3f, z));
    }
    Object& idle = place(b.world, "Idle", &b.root, Vec3(-4.0f, 0, 4.8f) - b.origin);
    shape(b.world, "body", primitives::capsule(0.2f, 1.6f, 10, 4),
          Material::create("marshalsuit", Vec4(0.6f, 0.1f, 0.1f, 1)), &idle.transform(), Vec3(0, 0.8f, 0));
    shape(b.world, "head", primitives::sphere(0.16f, 10, 6),
          Material::create("marshalhelmet", Vec4(0.1f, 0.1f, 0.1f, 1)), &idle.transform(), Vec3(0, 1.75f, 0));
}

Object& buildScenery(World& world, int index) {
    const SceneryLook& look = kLooks[static_cast<size_t>(index)];
    const gamelogic::Scenery& where = gamelogic::kSceneries[static_cast<size_t>(index)];
    Object& root = world.create(where.resource);
    auto make = [&](const char* n, Vec4 c) {
        auto m = Material::create(std::string(where.resource) + n, c);
        if (look.glowing)
            m->shading = Shading::Unlit;
        return m;
    };
    Builder b{world,
              root.transform(),
              where.position,
              make("ground", look.ground),
              make("building", look.building),
              make("accent", look.accent)};
    b.ground->shading = Shading::Lit;
    float length = kTo - kFrom;
    b.piece("field", primitives::box(Vec3(length, 0.2f, 120)), b.ground,
            Vec3(kFrom + length / 2, -0.11f, 66));
    for (float x = kFrom; x <= kTo; x += kSpacing) {
        b.piece("barrier", primitives::box(Vec3(kSpacing * 0.9f, 0.8f, 0.3f)), b.accent, Vec3(x, 0.4f, 4.2f));
        switch (look.props) {
        case Props::Stands:
            stands(b, x);
            break;
        case Props::Rocks:
            rocks(b, x);
            break;
        case Props::Lamps:
            lamps(b, x);
            break;
        case Props::Cranes:
            cranes(b, x);
            break;
        }
    }
    startArea(b);
    return root;
}

} // namespace

void registerOpponentBikes(World& world, std::shared_ptr<const BikePaint> paint);

void registerDragTemplates(World& world, std::shared_ptr<const BikePaint> paint) {
    registerOpponentBikes(world, std::move(paint));
    for (int i = 0; i < static_cast<int>(kLooks.size()); ++i)
        world.registerTemplate(gamelogic::kSceneries[static_cast<size_t>(i)].resource,
                               [i](World& w) -> Object& { return buildScenery(w, i); });
}

} // namespace ks::content
