// Materials are shared for the whole run: one change shows on every renderer, in every scene.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ks {
namespace {

// Checks that materials are shared by pointer and how a MeshRenderer uses its own. Two scenes
// built by one function hand the same material to their objects, so a colour set through one
// renderer is seen by the others and outlives a scene change. The remaining tests cover explicit
// clones, the choice of a material slot for each submesh, and world bounds that follow both the
// transform and the mesh.
TEST(Material, OneChangeShowsOnEveryRendererInEveryScene) {
    World world;
    auto paint = Material::create("bodymaterial", Vec4(1, 0, 0, 1));
    std::vector<Handle<MeshRenderer>> seen;
    // Captures paint by reference, so both scenes hand out the same material instead of making
    // their own.
    auto scene = [&](World& w) {
        for (const char* name : {"tank", "fairing"}) {
            auto& r = w.create(name).addComponent<MeshRenderer>();
            r.mesh = primitives::box();
            r.setMaterial(paint);
        }
    };
    world.registerScene(0, "garage", scene);
    world.registerScene(1, "ride", scene);
    world.loadSceneNow(0);
    MeshRenderer* garageTank = world.find("tank")->getComponent<MeshRenderer>();
    garageTank->material()->colour = Vec4(0, 0, 1, 1);
    EXPECT_EQ(world.find("fairing")->getComponent<MeshRenderer>()->material()->colour, Vec4(0, 0, 1, 1));

    world.loadSceneNow(1);
    // Looked up afresh, because garageTank belongs to the scene that was just left.
    EXPECT_EQ(world.find("tank")->getComponent<MeshRenderer>()->material()->colour, Vec4(0, 0, 1, 1))
        << "a colour set in one scene lasts into the next";
    // Comparing addresses rules out a copy that merely has the same colour.
    EXPECT_EQ(world.find("tank")->getComponent<MeshRenderer>()->material().get(), paint.get());
}

TEST(Material, CopiesAreOnlyMadeOnPurpose) {
    auto paint = Material::create("bodymaterial", Vec4(1, 0, 0, 1));
    paint->shading = Shading::Unlit;
    auto copy = paint->clone("bodymaterial copy");
    copy->colour = Vec4(0, 1, 0, 1);
    EXPECT_EQ(paint->colour, Vec4(1, 0, 0, 1));
    EXPECT_EQ(copy->shading, Shading::Unlit);
    // Copying by accident is stopped at compile time, which leaves clone() as the way to get a
    // second material.
    static_assert(!std::is_copy_constructible_v<Material>);
}

TEST(MeshRenderer, EachSubmeshTakesItsSlotAndTheLastSlotCoversTheRest) {
    World world;
    auto& r = world.create("chassis333").addComponent<MeshRenderer>();
    EXPECT_EQ(r.materialFor(0), nullptr);
    auto a = Material::create("a"), b = Material::create("b");
    r.materials = {a, b};
    EXPECT_EQ(r.materialFor(0), a.get());
    EXPECT_EQ(r.materialFor(1), b.get());
    // There are two slots, so submesh 4 falls back to the last one, slot 1. With no slots, as
    // above, the result is null.
    EXPECT_EQ(r.materialFor(4), b.get());
    r.setMaterial(a);
    EXPECT_EQ(r.materials.size(), 1u);
}

TEST(MeshRenderer, WorldBoundsFollowTheObjectAndTheMesh) {
    World world;
    Object& o = world.create("cone");
    auto& r = o.addComponent<MeshRenderer>();
    EXPECT_TRUE(r.worldBounds().empty);
    r.mesh = primitives::box(Vec3(1, 2, 1));
    EXPECT_EQ(r.worldBounds().max, Vec3(0.5f, 1, 0.5f));
    o.transform().setPosition(Vec3(10, 0, 0));
    EXPECT_EQ(r.worldBounds().center(), Vec3(10, 0, 0));
    // Turned on its side: the tall axis now lies along x.
    o.transform().setEulerAngles(Vec3(0, 0, 90));
    // The half sizes (0.5, 1, 0.5) become (1, 0.5, 0.5) after the quarter turn.
    EXPECT_NEAR(r.worldBounds().extents().x, 1.0f, 1e-5f);
    r.mesh->positions.push_back(Vec3(0, 3, 0));
    r.mesh->changed();
    // The turn about z takes the new point (0, 3, 0) to (-3, 0, 0), and the object's position adds
    // 10, giving 7.
    EXPECT_NEAR(r.worldBounds().min.x, 10.0f - 3.0f, 1e-5f);
}

} // namespace
} // namespace ks
