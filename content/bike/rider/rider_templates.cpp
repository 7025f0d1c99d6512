/*
 * Builds the rider's ragdoll and those of the people and animals that can be knocked over. Each
 * template function assembles shapes, colliders and rigid bodies under one root and, except for
 * the rider, adds a knock-over component last. The walker and the cyclist share personBones, the
 * cat and the pig share animal. All bodies are held in the course plane, and those made by bone
 * and animal start without gravity. registerRiderTemplates wraps the functions so that the five
 * share one RagdollLook.
 */
#include "content/bike/rider/rider_templates.h"

#include "content/common/shape.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/primitives.h"
#include "game/bike/rider/kavelijarigidbody.h"
#include "game/bike/rider/kissarigidbody.h"
#include "game/bike/rider/polkijarigidbody.h"
#include "game/bike/rider/possurigidbody.h"

namespace ks::content {

namespace {

/// The ragdolls' shared materials and meshes, made on the first instance.
struct RagdollLook {
    std::shared_ptr<Material> suit = Material::create("ragdollsuit", Vec4(0.1f, 0.15f, 0.45f, 1));
    std::shared_ptr<Material> helmet = Material::create("ragdollhelmet", Vec4(0.9f, 0.85f, 0.1f, 1));
    std::shared_ptr<Material> skin = Material::create("ragdollskin", Vec4(0.85f, 0.65f, 0.5f, 1));
    std::shared_ptr<Material> clothes = Material::create("walkerclothes", Vec4(0.55f, 0.2f, 0.15f, 1));
    std::shared_ptr<Material> fur = Material::create("catfur", Vec4(0.35f, 0.3f, 0.28f, 1));
    std::shared_ptr<Material> pink = Material::create("pigskin", Vec4(0.95f, 0.6f, 0.65f, 1));
    std::shared_ptr<Material> metal = Material::create("bicyclemetal", Vec4(0.2f, 0.5f, 0.3f, 1));
    std::shared_ptr<Material> tyre = Material::create("bicycletyre", Vec4(0.05f, 0.05f, 0.05f, 1));
};

// The course is the x-y plane: what falls stays in it.
constexpr int kInPlane = FreezePositionZ | FreezeRotationX | FreezeRotationY;

/// A bone: a shape with a body of its own that hangs in the air until gravity is switched on.
Object& bone(World& world, const char* name, Transform* parent, Vec3 at, Vec3 size,
             const std::shared_ptr<Material>& m, float mass) {
    Object& o = shape(world, name, primitives::box(size), m, parent, at);
    o.addComponent<BoxCollider>().size = size;
    auto& body = o.addComponent<Rigidbody>();
    body.mass = mass;
    body.useGravity = false;
    body.constraints = kInPlane;
    return o;
}

/// A person's bones under `hips`, in the order the knock-over components address them: the torso at
/// child 1 carries an arm (with forearm), a leg (with shin) and the head.
void personBones(World& world, Transform& hips, const RagdollLook& look,
                 const std::shared_ptr<Material>& body) {
    // The pelvis takes child 0 and gets no rigid body, so it stays with the hips. Created after
    // the torso, it would push the torso off child 1.
    shape(world, "pelvis", primitives::box(Vec3(0.3f, 0.15f, 0.2f)), body, &hips, Vec3(0));
    Object& torso = bone(world, "torso", &hips, Vec3(0, 0.35f, 0), Vec3(0.35f, 0.55f, 0.22f), body, 30);
    Transform* t = &torso.transform();
    Object& arm = bone(world, "arm", t, Vec3(0.24f, 0.1f, 0), Vec3(0.1f, 0.32f, 0.1f), body, 3);
    bone(world, "forearm", &arm.transform(), Vec3(0, -0.3f, 0), Vec3(0.09f, 0.3f, 0.09f), look.skin, 2);
    // Offsets are local to the parent: the thigh is 0.55 below the torso, which is 0.35 above the
    // hips, so it lands 0.2 below the hips.
    Object& thigh = bone(world, "thigh", t, Vec3(0.08f, -0.55f, 0), Vec3(0.14f, 0.42f, 0.14f), body, 8);
    bone(world, "shin", &thigh.transform(), Vec3(0, -0.42f, 0), Vec3(0.12f, 0.42f, 0.12f), body, 5);
    bone(world, "head", t, Vec3(0, 0.42f, 0), Vec3(0.22f, 0.24f, 0.22f), look.skin, 5);
}

Object& riderRagdoll(World& world, const RagdollLook& look) {
    Object& root = world.create(kRiderRagdoll);
    Transform* r = &root.transform();
    // Shaped like the rider on the bike, so the swap does not show.
    shape(world, "torso", primitives::capsule(0.13f, 0.62f, 12, 4), look.suit, r, Vec3(0, 0.3f, 0.08f),
          Vec3(28, 0, 0));
    // Torso and helmet repeat the sizes and places that addRider uses for the rider on the bike,
    // so a change there needs the same change here.
    shape(world, "helmet", primitives::sphere(0.13f, 16, 10), look.helmet, r, Vec3(0, 0.66f, 0.24f));
    shape(world, "legs", primitives::box(Vec3(0.11f, 0.11f, 0.5f)), look.suit, r, Vec3(0, -0.1f, 0.15f),
          Vec3(-35, 0, 0));
    // One hull stands for the whole figure, from y -0.25 to 0.75, and the rider falls as a single
    // body. Gravity keeps its default here, unlike in bone.
    auto& hull = root.addComponent<BoxCollider>();
    hull.size = Vec3(0.3f, 1.0f, 0.45f);
    hull.center = Vec3(0, 0.25f, 0.1f);
    auto& body = root.addComponent<Rigidbody>();
    body.mass = 70;
    body.constraints = kInPlane;
    return root;
}

Object& walker(World& world, const RagdollLook& look) {
    Object& root = world.create(kWalkerRagdoll);
    Object& hips = place(world, "hips", &root.transform(), Vec3(0, 1.0f, 0));
    personBones(world, hips.transform(), look, look.clothes);
    // Added once the bones are in place, since it addresses them by child index.
    root.addComponent<kavelijarigidbody>();
    return root;
}

/// A four-legged animal: one body of its own.
Object& animal(World& world, const char* name, Vec3 size, float mass, const std::shared_ptr<Material>& m) {
    Object& root = world.create(name);
    Transform* r = &root.transform();
    shape(world, "body", primitives::box(size), m, r, Vec3(0));
    // A cube as high as the body, set forward but still overlapping it: the cat's has an edge of
    // 0.2 at z 0.27 and spans 0.17 to 0.37, while the body ends at 0.225. The collider below
    // covers the body box only.
    shape(world, "head", primitives::box(Vec3(size.y)), m, r, Vec3(0, size.y * 0.4f, size.z * 0.6f));
    root.addComponent<BoxCollider>().size = size;
    auto& body = root.addComponent<Rigidbody>();
    body.mass = mass;
    body.useGravity = false;
    body.constraints = kInPlane;
    return root;
}

Object& cat(World& world, const RagdollLook& look) {
    Object& root = animal(world, kCatRagdoll, Vec3(0.15f, 0.2f, 0.45f), 4, look.fur);
    root.addComponent<kissarigidbody>();
    return root;
}

Object& pig(World& world, const RagdollLook& look) {
    Object& root = animal(world, kPigRagdoll, Vec3(0.45f, 0.5f, 1.0f), 90, look.pink);
    root.addComponent<possurigidbody>();
    return root;
}

/// A loose bicycle part: it falls as soon as the cyclist lets go of it.
Object& loosePart(World& world, const char* name, Transform* parent, Vec3 at, std::shared_ptr<Mesh> mesh,
                  const std::shared_ptr<Material>& m, Vec3 euler = Vec3(0)) {
    Object& o = shape(world, name, std::move(mesh), m, parent, at, euler);
    // useGravity is not cleared here, unlike in bone. The caller adds the collider, since the
    // frame takes a box and the wheels take spheres.
    auto& body = o.addComponent<Rigidbody>();
    body.mass = 4;
    body.constraints = kInPlane;
    return o;
}

Object& cyclist(World& world, const RagdollLook& look) {
    Object& root = world.create(kCyclistRagdoll);
    Transform* r = &root.transform();
    Object& hips = place(world, "rider", r, Vec3(0, 1.1f, -0.1f));
    personBones(world, hips.transform(), look, look.clothes);
    // Has no rigid body, so it stays fixed to the root while the loose parts fall.
    shape(world, "handlebar", primitives::box(Vec3(0.5f, 0.03f, 0.03f)), look.metal, r,
          Vec3(0, 1.05f, 0.45f));
    Object& frame = loosePart(world, "frame", r, Vec3(0, 0.55f, 0), primitives::box(Vec3(0.06f, 0.35f, 0.9f)),
                              look.metal);
    frame.addComponent<BoxCollider>().size = Vec3(0.06f, 0.35f, 0.9f);
    // std::pair decays the literals to const char*, so both pairs have one type although the names
    // differ in length; the list could not be deduced otherwise.
    for (auto [name, z] : {std::pair{"frontwheel", 0.5f}, std::pair{"rearwheel", -0.5f}}) {
        // A centre at 0.34 and a radius of 0.34 make the wheel touch the root's y 0. The turn
        // about z lays the cylinder's axis along x.
        Object& wheel = loosePart(world, name, r, Vec3(0, 0.34f, z), primitives::cylinder(0.34f, 0.04f, 20),
                                  look.tyre, Vec3(0, 0, 90));
        wheel.addComponent<SphereCollider>().radius = 0.34f;
    }
    root.addComponent<polkijarigidbody>();
    return root;
}

} // namespace

void registerRiderTemplates(World& world) {
    // A shared slot that holds null until the first ragdoll is spawned. The factories capture the
    // outer pointer, so whichever runs first fills the slot for the others; capturing the inner
    // one would give each factory its own null copy.
    auto look = std::make_shared<std::shared_ptr<RagdollLook>>();
    auto with = [look](Object& (*build)(World&, const RagdollLook&)) {
        return [look, build](World& w) -> Object& {
            if (!*look)
                *look = std::make_shared<RagdollLook>();
            return build(w, **look);
        };
    };
    world.registerTemplate(kRiderRagdoll, with(riderRagdoll));
    world.registerTemplate(kWalkerRagdoll, with(walker));
    world.registerTemplate(kCatRagdoll, with(cat));
    world.registerTemplate(kCyclistRagdoll, with(cyclist));
    world.registerTemplate(kPigRagdoll, with(pig));
}

} // namespace ks::content
