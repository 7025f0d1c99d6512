/*
 * Builds the time-attack lap: ramps and gates under the track object, which carries the timeattack
 * component, plus a ghost bike made from a template. Each gate is a visible frame with a trigger
 * volume and a checkpoints component telling goal from checkpoint. registerTimeAttackTemplates has
 * to run before addTimeAttackTrack, which instantiates the ghost by name.
 */
#include "content/modes/timeattack/time_attack_track.h"

#include "content/common/shape.h"
#include "content/ride/ride_course_features.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/modes/names.h"
#include "game/modes/timeattack/checkpoints.h"
#include "game/modes/timeattack/timeattack.h"

namespace ks::content {

namespace {

struct Gate {
    const char* name;
    float x;
    int isgoal;
};

constexpr Gate kGates[] = {
    {"goalgate", kLapStartAt, 1},
    {"checkpointgate1", kCheckpointAt[0], 0},
    {"checkpointgate2", kCheckpointAt[1], 0},
    {"goalgate2", kLapEndAt, 1},
};

struct Jump {
    float at, length, slope;
};

// One jump for each stretch between neighbouring gates: 90 lies between 30 and 160, 225 between
// 160 and 300, and 365 between 300 and 440.
constexpr Jump kJumps[] = {{90.0f, 12.0f, 10.0f}, {225.0f, 14.0f, 12.0f}, {365.0f, 10.0f, 9.0f}};

constexpr float kGateHeight = 3.2f;
/// How high a ride bike's root rides above the road.
constexpr float kRootAboveRoad = 0.88f;
/// The ghost model's sideways offset, metres.
constexpr float kGhostLane = 1.6f;
constexpr float kRoadHalfWidth = 3.2f;

// Builds the frame and trigger in the gate's local space, with the origin on the road, so heights
// are measured up from 0.
void addGate(World& world, Transform& track, const Gate& g) {
    auto paint = Material::create(g.isgoal ? "goalgate" : "checkpointgate",
                                  g.isgoal ? Vec4(0.95f, 0.95f, 0.95f, 1) : Vec4(0.2f, 0.6f, 0.95f, 1));
    Object& gate = place(world, g.name, &track, Vec3(g.x, 0, 0));
    auto post = primitives::box(Vec3(0.25f, kGateHeight, 0.25f));
    for (float z : {-kRoadHalfWidth, kRoadHalfWidth})
        shape(world, "post", post, paint, &gate.transform(), Vec3(0, kGateHeight / 2, z));
    shape(world, "banner", primitives::box(Vec3(0.3f, 0.5f, 2 * kRoadHalfWidth)), paint, &gate.transform(),
          Vec3(0, kGateHeight, 0));
    // Spans the whole opening between the posts. The centre is raised by half the height, 1.6,
    // because a box extends equally both ways from it.
    auto& trigger = gate.addComponent<BoxCollider>();
    trigger.size = Vec3(0.5f, kGateHeight, 2 * kRoadHalfWidth);
    trigger.center = Vec3(0, kGateHeight / 2, 0);
    trigger.isTrigger = true;
    gate.addComponent<checkpoints>().isgoal = g.isgoal;
}

// The root has no mesh of its own; the shapes hang under "ghostlook", so the sideways offset
// applies to them all and the root can still follow recorded positions unchanged.
Object& buildGhost(World& world, const std::shared_ptr<Material>& look) {
    // A see-through bike: body, rider and wheels along the model's +z, as the ride bikes are built, and
    // as far below the root as a ride bike's wheels, since the ghost rides the recorded root positions.
    Object& ghost = world.create(std::string(modes::names::kGhost));
    // Drawn a lane beyond the recorded path, so it shows beside the bike rather than inside it.
    Transform* g = &place(world, "ghostlook", &ghost.transform(), Vec3(-kGhostLane, 0, 0)).transform();
    shape(world, "ghostbody", primitives::box(Vec3(0.3f, 0.35f, 1.1f)), look, g,
          Vec3(0, 0.55f - kRootAboveRoad, 0));
    shape(world, "ghostrider", primitives::capsule(0.16f, 0.8f, 12, 4), look, g,
          Vec3(0, 1.05f - kRootAboveRoad, -0.1f));
    // Wheel centres end up at 0.32 - 0.88 = -0.56 below the root, and a radius of 0.32 puts their
    // lowest point at -0.88, on the road.
    auto wheel = primitives::cylinder(0.32f, 0.12f, 20);
    for (float z : {-0.65f, 0.65f})
        shape(world, "ghostwheel", wheel, look, g, Vec3(0, 0.32f - kRootAboveRoad, z), Vec3(0, 0, 90));
    // Runs after all the shapes exist, so no part of the ghost is missed.
    for (MeshRenderer* r : ghost.getComponentsInChildren<MeshRenderer>())
        r->castShadows = false;
    return ghost;
}

} // namespace

void addTimeAttackTrack(World& world) {
    Object& track = world.create(std::string(modes::names::kMapwood));
    auto& clock = track.addComponent<timeattack>();
    clock.maa = 6;
    clock.record = 666.0f;
    clock.ghostmodel = std::string(modes::names::kGhost);
    for (const Jump& j : kJumps)
        addRamp(world, &track.transform(), j.at, j.length, j.slope);
    for (const Gate& g : kGates)
        addGate(world, track.transform(), g);
    Object& ghost = world.instantiate(modes::names::kGhost);
    ghost.transform().setPosition(timeattack::kGhostAt);
    ghost.transform().setEulerAngles(timeattack::kGhostAngles);
    // Gives the clock the instance placed in this scene, besides the template name set above.
    clock.ghostt = ghost;
}

void registerTimeAttackTemplates(World& world) {
    // Created once and captured by the template, so every ghost shares this material. Its alpha of
    // 0.35 needs the alpha blend mode to show as see-through.
    auto look = Material::create("ghost", Vec4(0.75f, 0.9f, 1.0f, 0.35f));
    look->blend = Blend::Alpha;
    world.registerTemplate(std::string(modes::names::kGhost),
                           [look](World& w) -> Object& { return buildGhost(w, look); });
}

} // namespace ks::content
