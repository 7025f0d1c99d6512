/*
 * Builds a small show scene out of primitives: a camera, two lights, a road with cones and a ramp,
 * and a bike with a smoking exhaust, followed by sound and interface. registerDemo just hands the
 * builder to the world, and the objects are made when the builder runs. The materials come from
 * one palette made at the start of the build and passed to the steps that need it. The bike has to
 * exist before the sound, which takes it as an argument.
 */
#include "tests/support/demo/demo.h"

#include "tests/support/demo/demo_ui.h"

#include "content/common/shape.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"

namespace ks::content {
namespace {

/// The demo's shared materials.
struct Palette {
    std::shared_ptr<Material> ground = Material::create("demoground", Vec4(0.42f, 0.5f, 0.36f, 1));
    std::shared_ptr<Material> road = Material::create("demoroad", Vec4(0.25f, 0.25f, 0.27f, 1));
    std::shared_ptr<Material> body = Material::create("bodymaterial", Vec4(0.85f, 0.12f, 0.1f, 1));
    std::shared_ptr<Material> chassis = Material::create("chassismaterial", Vec4(0.15f, 0.15f, 0.17f, 1));
    std::shared_ptr<Material> tyre = Material::create("demotyre", Vec4(0.05f, 0.05f, 0.05f, 1));
    std::shared_ptr<Material> rim = Material::create("demorim", Vec4(0.75f, 0.75f, 0.8f, 1));
    std::shared_ptr<Material> rider = Material::create("demorider", Vec4(0.1f, 0.2f, 0.6f, 1));
    std::shared_ptr<Material> helmet = Material::create("demohelmet", Vec4(0.95f, 0.85f, 0.1f, 1));
    std::shared_ptr<Material> cone = Material::create("democone", Vec4(1.0f, 0.45f, 0.05f, 1));
    std::shared_ptr<Material> smoke = Material::create("demosmoke", Vec4(0.8f, 0.8f, 0.8f, 0.6f));
};

void addCamera(World& world) {
    Object& o = world.create("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(Vec3(0.4f, 1.5f, -4.6f));
    // The position has to be set first, since the direction to the target depends on it. From z
    // -4.6 the camera looks towards +z and sees the bike, which lies along x, from the side.
    o.transform().lookAt(Vec3(0.3f, 0.75f, 0.0f));
    auto& c = o.addComponent<Camera>();
    c.fieldOfView = 55.0f;
    c.farClip = 300.0f;
    c.sky = Material::skyGradient("demosky", Vec4(0.22f, 0.42f, 0.78f, 1), Vec4(0.78f, 0.86f, 0.95f, 1),
                                  Vec4(0.3f, 0.3f, 0.28f, 1));
}

void addLights(World& world) {
    Object& sun = world.create("Directional Light");
    sun.transform().setEulerAngles(Vec3(50, -35, 0));
    auto& l = sun.addComponent<Light>();
    l.colour = Vec4(1.0f, 0.96f, 0.88f, 1);
    l.intensity = 1.0f;
    l.shadows = ShadowType::Soft;
    l.shadowResolution = ShadowResolution::Medium;

    Object& lamp = world.create("Point Light");
    // About 3.3 from the origin where the bike stands, well inside the range of 6 set below.
    lamp.transform().setPosition(Vec3(-2.5f, 1.5f, -1.5f));
    auto& p = lamp.addComponent<Light>();
    p.type = LightType::Point;
    p.colour = Vec4(1.0f, 0.6f, 0.3f, 1);
    p.intensity = 1.2f;
    p.range = 6.0f;
}

void addGround(World& world, const Palette& p) {
    // The flat ground only receives shadows: drawing it into the shadow map would cost a full map of pixels.
    shape(world, "ground", primitives::plane(Vec2(80, 80), 8), p.ground, nullptr, Vec3(0, 0, 0))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    // The box is 0.02 thick and centred at 0.01, so its top lies just above the ground plane and
    // the two surfaces do not fight for the same depth.
    shape(world, "road", primitives::box(Vec3(80, 0.02f, 4)), p.road, nullptr, Vec3(0, 0.01f, 0))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    for (int i = 0; i < 5; ++i) {
        // Gives x = -6, -3, 0, 3 and 6. At z 2.6 the row stands beside the road, whose edge is at
        // 2, and half of the 0.5 height puts each base on the ground.
        float x = -6.0f + 3.0f * static_cast<float>(i);
        shape(world, "cone", primitives::cylinder(0.15f, 0.5f, 16), p.cone, nullptr, Vec3(x, 0.25f, 2.6f));
    }
    // The turn of 12 degrees about z lifts the +x end. With its centre at 0.35 the low end dips
    // about 0.16 below the ground, so no gap shows there.
    shape(world, "ramp", primitives::box(Vec3(3, 0.4f, 2)), p.chassis, nullptr, Vec3(5, 0.35f, 0),
          Vec3(0, 0, 12));
}

/// A bike built from primitives, side-on along +x.
Object& addBike(World& world, const Palette& p) {
    Object& bike = world.create("demobike");
    bike.setTag("Player");
    Transform* t = &bike.transform();
    // Both wheels share these meshes. The turn of 90 degrees about x lays the cylinder's axis
    // along z, and the hub is 0.02 wider than the tyre, so it stands out by 0.01 on either side.
    auto wheel = primitives::cylinder(0.34f, 0.14f, 28);
    auto hub = primitives::cylinder(0.16f, 0.16f, 16);
    for (float x : {-0.72f, 0.72f}) {
        shape(world, "wheel", wheel, p.tyre, t, Vec3(x, 0.34f, 0), Vec3(90, 0, 0));
        shape(world, "rim", hub, p.rim, t, Vec3(x, 0.34f, 0), Vec3(90, 0, 0));
    }
    shape(world, "chassis", primitives::box(Vec3(1.2f, 0.12f, 0.12f)), p.chassis, t, Vec3(0, 0.55f, 0),
          Vec3(0, 0, 8));
    // A positive turn about z leans the top of a part back towards -x and a negative one leans it
    // forward, which is why the fork has 25 and the rider -25.
    shape(world, "fork", primitives::box(Vec3(0.08f, 0.6f, 0.08f)), p.rim, t, Vec3(0.6f, 0.62f, 0),
          Vec3(0, 0, 25));
    shape(world, "tank", primitives::box(Vec3(0.5f, 0.25f, 0.3f)), p.body, t, Vec3(0.15f, 0.78f, 0),
          Vec3(0, 0, -6));
    shape(world, "seat", primitives::box(Vec3(0.5f, 0.08f, 0.26f)), p.chassis, t, Vec3(-0.3f, 0.8f, 0));
    shape(world, "fairing", primitives::sphere(0.2f, 20, 12), p.body, t, Vec3(0.62f, 0.92f, 0))
        .transform()
        .setLocalScale(Vec3(1.2f, 0.8f, 0.9f));
    shape(world, "rider", primitives::capsule(0.17f, 0.75f, 16, 6), p.rider, t, Vec3(-0.2f, 1.15f, 0),
          Vec3(0, 0, -25));
    shape(world, "helmet", primitives::sphere(0.15f, 20, 12), p.helmet, t, Vec3(0.0f, 1.58f, 0));

    // A child of the bike, so the outlet moves with it, while the world space set below leaves
    // smoke already emitted where it is.
    Object& exhaust = world.create("exhaust", t);
    exhaust.transform().setLocalPosition(Vec3(-0.75f, 0.45f, 0.12f));
    exhaust.transform().setLocalRotation(lookRotation(Vec3(-1, 0.35f, 0)));
    auto& smoke = exhaust.addComponent<ParticleSystem>();
    // At 40 particles a second living 1.6 seconds each, about 64 are alive at once.
    smoke.rate = 40.0f;
    smoke.startLifetime = 1.6f;
    smoke.startSpeed = 1.2f;
    smoke.startSize = 0.28f;
    smoke.gravity = -0.05f;
    smoke.spreadAngle = 18.0f;
    smoke.space = SimulationSpace::World;
    smoke.startColour = Vec4(0.7f, 0.7f, 0.72f, 0.7f);
    smoke.material = p.smoke;
    // These settings change the shared palette material itself, which is fine while the exhaust is
    // its one user. Alpha blending is what lets the alpha of the colours show as see-through
    // smoke.
    smoke.material->shading = Shading::Unlit;
    smoke.material->blend = Blend::Alpha;
    return bike;
}

void buildDemo(World& world) {
    Palette palette;
    addCamera(world);
    addLights(world);
    addGround(world, palette);
    Object& bike = addBike(world, palette);
    addDemoSound(world, bike);
    addDemoUi(world);
}

} // namespace

void registerDemo(World& world) {
    world.registerScene(kDemoScene, "demo", buildDemo);
}

} // namespace ks::content
