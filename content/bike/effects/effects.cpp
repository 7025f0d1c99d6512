/*
 * Registers factories that build the ride effects, the pop-up messages and the skid-mark manager
 * when their template is spawned. registerEffects makes one EffectLooks, which the factories
 * share, so instances use the same materials and a change to one shows on all of them. The pop-ups
 * come from a constant table instead. Each build function puts together one object with its
 * visuals and its game component and returns it.
 */
#include "content/bike/effects/effects.h"

#include <array>
#include <memory>
#include <string>

#include "content/common/shape.h"
#include "content/data/colours.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bike/effects/FPSDisplay.h"
#include "game/bike/effects/Skidmarks.h"
#include "game/bike/effects/explosion.h"
#include "game/bike/effects/flarekoodi.h"
#include "game/bike/effects/poistaja.h"
#include "game/bike/effects/pyorii.h"
#include "game/bike/effects/pyoriirengas.h"
#include "game/bike/effects/pyorittaa.h"
#include "game/bike/effects/taillight.h"
#include "game/bike/effects/testirotatee.h"
#include "game/menus/coinprefab.h"

namespace ks::content {
namespace {

/// The shared materials of the effects.
struct EffectLooks {
    std::shared_ptr<Material> skid = Material::create("skidmark", Vec4(0.08f, 0.08f, 0.08f, 0.8f));
    std::shared_ptr<Material> fire = Material::create("explosionfire", Vec4(1.0f, 0.55f, 0.15f, 0.9f));
    std::shared_ptr<Material> dust = Material::create("dustpuff", Vec4(0.75f, 0.7f, 0.6f, 0.5f));
    std::shared_ptr<Material> tail = Material::create("taillightred", Vec4(0.9f, 0.05f, 0.05f, 1.0f));
    std::shared_ptr<Material> flare = Material::create("flareglow", Vec4(1.0f, 0.3f, 0.1f, 1.0f));
    std::shared_ptr<Material> metal = Material::create("spinnermetal", Vec4(0.6f, 0.62f, 0.66f, 1.0f));

    // Unlit effects look the same in any light. Fire is additive, so overlapping particles
    // brighten each other, while skid and dust blend over what lies behind them. tail and metal
    // keep the default shading.
    EffectLooks() {
        skid->shading = Shading::Unlit;
        skid->blend = Blend::Alpha;
        fire->shading = Shading::Unlit;
        fire->blend = Blend::Additive;
        dust->shading = Shading::Unlit;
        dust->blend = Blend::Alpha;
        flare->shading = Shading::Unlit;
    }
};

/// One pop-up template: the text on child `textChild`, a backing image on the children before it.
struct PopupLook {
    const char* name;
    int textChild;
    const char* message;
    Vec2 size;
    int fontSize;
    Vec4 colour;
};

// The registered factories hold references into this array, so it has to outlive them; static
// storage sees to that.
const std::array<PopupLook, 4> kPopups{{
    {kPopupTemplate, 0, "", {420, 70}, 40, kCoinYellow},
    {"coinprefab2", 0, "Welcome to the garage!", {600, 90}, 44, kWhite},
    {"cointext", 1, "", {560, 200}, 30, kWhite},
    {"paintwarning", 1, "", {520, 70}, 30, kWhite},
}};

Object& rect(World& world, const std::string& name, Transform* parent, Vec2 size) {
    Object& o = world.create(name, parent);
    RectTransform::ensure(o).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    return o;
}

Object& buildPopup(World& world, const PopupLook& look) {
    Object& root = rect(world, look.name, nullptr, look.size);
    root.addComponent<coinprefab>();
    // Backings are created before the text so that the text gets child index textChild: cointext
    // has a backing at 0 and its text at 1, coinprefab has its text at 0.
    for (int i = 0; i < look.textChild; ++i)
        rect(world, "backing", &root.transform(), look.size).addComponent<Image>().colour = kBacking;
    auto& text = rect(world, "Text", &root.transform(), look.size).addComponent<Text>();
    text.text = look.message;
    text.fontSize = look.fontSize;
    text.colour = look.colour;
    text.alignment = TextAnchor::MiddleCenter;
    text.horizontalOverflow = HorizontalOverflow::Overflow;
    text.verticalOverflow = VerticalOverflow::Overflow;
    return root;
}

// One short puff: 120 particles a second for 0.3 seconds gives about 36. The last are gone after
// duration plus lifetime, 1.8 seconds for the explosion and 2.8 for the dust.
ParticleSystem& burst(Object& o, std::shared_ptr<Material> m, float speed, float size, float lifetime) {
    auto& p = o.addComponent<ParticleSystem>();
    p.looping = false;
    p.duration = 0.3f;
    p.rate = 120.0f;
    p.startSpeed = speed;
    p.startSize = size;
    p.startLifetime = lifetime;
    p.spreadAngle = 80.0f;
    // In world space, particles already in the air stay behind if the object moves.
    p.space = SimulationSpace::World;
    p.material = std::move(m);
    return p;
}

Object& buildExplosion(World& world, const EffectLooks& looks) {
    Object& o = world.create("explosion");
    o.addComponent<explosion>();
    burst(o, looks.fire, 6.0f, 1.2f, 1.5f);
    auto& light = o.addComponent<Light>();
    light.type = LightType::Point;
    light.colour = Vec4(1.0f, 0.6f, 0.2f, 1.0f);
    light.intensity = 2.0f;
    light.range = 8.0f;
    return o;
}

Object& buildDustPuff(World& world, const EffectLooks& looks) {
    Object& o = world.create("dustpuff");
    o.addComponent<poistaja>();
    burst(o, looks.dust, 1.5f, 0.8f, 2.5f).gravity = -0.05f;
    return o;
}

// Kinematic and a trigger until it strikes the ground, then a loose part.
Object& buildTailLight(World& world, const EffectLooks& looks) {
    Object& o =
        shape(world, kTailLightTemplate, primitives::box(Vec3(kTailLightWidth, kTailLightHeight, 0.04f)),
              looks.tail, nullptr, Vec3(0));
    o.addComponent<Rigidbody2D>().setKinematic(true);
    auto& box = o.addComponent<BoxCollider2D>();
    // Takes its size from the constants that also size the drawn box, so the two match in x and y;
    // the depth of 0.04 exists only in the mesh.
    box.size = Vec2(kTailLightWidth, kTailLightHeight);
    box.isTrigger = true;
    o.addComponent<taillight>();
    return o;
}

Object& buildFlare(World& world, const EffectLooks& looks) {
    Object& o = shape(world, "flare", primitives::sphere(0.15f, 12, 8), looks.flare, nullptr, Vec3(0));
    // Only the renderer is off: the object and its flarekoodi stay active while nothing is drawn.
    o.getComponent<MeshRenderer>()->setEnabled(false);
    o.addComponent<flarekoodi>();
    return o;
}

// The spinners built here share one bar and differ only in name and component; `name` repeats the
// name the template is registered under.
template <class Spinner> Object& buildSpinner(World& world, const char* name, const EffectLooks& looks) {
    Object& o = shape(world, name, primitives::box(Vec3(2.0f, 0.1f, 0.2f)), looks.metal, nullptr, Vec3(0));
    o.addComponent<Spinner>();
    return o;
}

Object& buildWheelSpinner(World& world, const EffectLooks& looks) {
    Object& o = world.create("pyoriirengas");
    o.addComponent<pyoriirengas>();
    for (int i = 0; i < 3; ++i) {
        // The wheels lie at x -1, 0 and 1; a radius of 0.35 leaves 0.3 between neighbours. As
        // children of one root they move together with it.
        shape(world, "rengas", primitives::cylinder(0.35f, 0.15f, 16), looks.metal, &o.transform(),
              Vec3(static_cast<float>(i) - 1.0f, 0.0f, 0.0f));
    }
    return o;
}

Object& buildSkidmarks(World& world, const EffectLooks& looks) {
    Object& o = world.create("Skidmarks");
    o.addComponent<MeshRenderer>().setMaterial(looks.skid);
    o.addComponent<Skidmarks>();
    return o;
}

} // namespace

void registerEffects(World& world) {
    // Made once at registration, not on the first spawn, and kept alive after this function
    // returns by the pointer copies in the factories.
    auto looks = std::make_shared<const EffectLooks>();
    // `look` refers to an element of kPopups, so capturing it by reference stays valid after the
    // loop. The explicit return type matters in these lambdas: a deduced one would be Object by
    // value instead of a reference to the object in the world.
    for (const PopupLook& look : kPopups)
        world.registerTemplate(look.name, [&look](World& w) -> Object& { return buildPopup(w, look); });
    world.registerTemplate("explosion", [looks](World& w) -> Object& { return buildExplosion(w, *looks); });
    world.registerTemplate("dustpuff", [looks](World& w) -> Object& { return buildDustPuff(w, *looks); });
    world.registerTemplate(kTailLightTemplate,
                           [looks](World& w) -> Object& { return buildTailLight(w, *looks); });
    world.registerTemplate("flare", [looks](World& w) -> Object& { return buildFlare(w, *looks); });
    world.registerTemplate(
        "pyorii", [looks](World& w) -> Object& { return buildSpinner<pyorii>(w, "pyorii", *looks); });
    world.registerTemplate("pyorittaa", [looks](World& w) -> Object& {
        return buildSpinner<pyorittaa>(w, "pyorittaa", *looks);
    });
    world.registerTemplate("testirotatee", [looks](World& w) -> Object& {
        return buildSpinner<testirotatee>(w, "testirotatee", *looks);
    });
    world.registerTemplate("pyoriirengas",
                           [looks](World& w) -> Object& { return buildWheelSpinner(w, *looks); });
    world.registerTemplate("fpsdisplay", [](World& w) -> Object& {
        // addComponent gives back the component, so object() leads to the object that the factory
        // has to return.
        return w.create("fpsdisplay").addComponent<FPSDisplay>().object();
    });
    world.registerTemplate("Skidmarks", [looks](World& w) -> Object& { return buildSkidmarks(w, *looks); });
}

} // namespace ks::content
