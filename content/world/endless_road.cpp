/*
 * Builds the endless road as a template: a root object with road segments, traffic, car and pig
 * group triggers, police, a wind turbine, figures to knock over and a gantry hung under it.
 * registerWorldTemplates() makes the shared materials and clips once, and the template's builder
 * reuses them for further copies of the road. RoadBuilder takes positions as world points of the
 * placed road and converts them to the root's space, so a copy can be put down elsewhere and keep
 * its layout. Much of the behaviour comes from the game components attached here, which are
 * reached through object names, tags and relay methods. The ride's town is separate and is built
 * straight into the scene.
 */
#include "content/world/endless_road.h"

#include <memory>
#include <string>

#include "content/common/shape.h"
#include "content/data/world_road.h"
#include "content/world/world_cars.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_relay.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/world/names.h"
#include "game/world/police/policecar.h"
#include "game/world/police/tyhmapoliisi.h"
#include "game/world/props/KnockOverSpot.h"
#include "game/world/props/animhiastaja.h"
#include "game/world/props/randomjutut.h"
#include "game/world/props/stopall.h"
#include "game/world/props/tarkastuspiste.h"
#include "game/world/props/townmaster.h"
#include "game/world/props/turbinevarikko.h"
#include "game/world/props/tyontopiste.h"
#include "game/world/traffic/animcar.h"
#include "game/world/traffic/autoshow.h"
#include "game/world/traffic/car.h"
#include "game/world/traffic/randomautot.h"
#include "game/world/traffic/rata4auto.h"
#include "game/world/traffic/sikalaan.h"
#include "game/world/traffic/tunneliin.h"

namespace ks::content {

namespace {

/// The road's look, clips and sounds, made once per run and shared by every copy of the road.
struct RoadAssets {
    std::shared_ptr<const CarPaints> cars = makeCarPaints();
    std::shared_ptr<Material> road = Material::create("endlessroad", rgb(0.24f, 0.24f, 0.26f));
    std::shared_ptr<Material> grass = Material::create("endlessgrass", rgb(0.32f, 0.52f, 0.2f));
    std::shared_ptr<Material> stripe = Material::create("endlessstripe", rgb(0.95f, 0.95f, 0.9f));
    std::shared_ptr<Material> white = Material::create("turbinewhite", rgb(0.92f, 0.92f, 0.92f));
    std::shared_ptr<Material> lampOn = Material::create("turbinelamp", rgb(1.0f, 0.3f, 0.2f));
    std::shared_ptr<Material> sirenRed = Material::create("sirenred", rgb(1.0f, 0.1f, 0.1f));
    std::shared_ptr<Material> sirenBlue = Material::create("sirenblue", rgb(0.1f, 0.3f, 1.0f));
    std::shared_ptr<Material> uniform = Material::create("policeuniform", rgb(0.1f, 0.12f, 0.3f));
    std::shared_ptr<Material> skin = Material::create("policeskin", rgb(0.9f, 0.72f, 0.6f));
    // Filled by sceneryLook() as new colours turn up, and kept for later copies of the road.
    std::vector<std::shared_ptr<Material>> scenery;
    ClipPtr siren = synth::whistle("siren", {.startHz = 1400.0f,
                                             .endHz = 700.0f,
                                             .seconds = 0.9f,
                                             .noise = 0.0f,
                                             .loop = true,
                                             .amplitude = 0.5f});
    // Four keys 120 degrees apart make one turn in three seconds. Steps below half a turn leave
    // the direction clear even if rotations blend the short way, where a single step from 0 to 360
    // could show no motion. The last key equals the first pose, so the loop closes without a jump.
    std::shared_ptr<const AnimationClip> rotor = ClipBuilder(animhiastaja::kClip)
                                                     .euler("", 0.0f, Vec3(0, 0, 0))
                                                     .euler("", 1.0f, Vec3(0, 0, 120))
                                                     .euler("", 2.0f, Vec3(0, 0, 240))
                                                     .euler("", 3.0f, Vec3(0, 0, 360))
                                                     .wrap(WrapMode::Loop)
                                                     .build();
    RoadAssets() {
        // Unlit materials keep their full colour whatever the sun does, as a lamp should. The
        // gantry's sign borrows sirenRed and so is unlit too.
        lampOn->shading = Shading::Unlit;
        sirenRed->shading = Shading::Unlit;
        sirenBlue->shading = Shading::Unlit;
    }
    /// The shared material of a colour of the scenery tables.
    std::shared_ptr<Material> sceneryLook(Vec4 colour) {
        // Colours must match exactly to share a material; a tiny difference in one channel makes a
        // new one. The search is linear, so it suits a short palette.
        for (const auto& m : scenery)
            if (m->colour == colour)
                return m;
        // The name takes the size before the push, so the first material is "scenery0" and the
        // next "scenery1".
        scenery.push_back(Material::create("scenery" + std::to_string(scenery.size()), colour));
        return scenery.back();
    }
};

// Makes a new mesh for a scenery piece. For round shapes size.x is the diameter: 2 gives a radius
// of 1. A ball ignores size.y and size.z, a post ignores size.z, and a value outside the cases
// ends up as a box.
std::shared_ptr<Mesh> pieceMesh(const ScenerySpot& s) {
    switch (s.shape) {
    case PieceShape::Ball:
        return primitives::sphere(0.5f * s.size.x, 10, 6);
    case PieceShape::Post:
        return primitives::cylinder(0.5f * s.size.x, s.size.y, 8);
    case PieceShape::Box:
        break;
    }
    return primitives::box(s.size);
}

// Builds one copy of the road. It holds references only, so the world, the assets and the root
// must outlive it; the members are filled in this order by the braces in buildEndlessRoad().
struct RoadBuilder {
    World& world;
    RoadAssets& a;
    Transform& root;

    /// An empty object under the root at a world point of the placed road, with a world heading.
    Object& at(const char* name, Vec3 worldPoint, float heading = 0.0f) {
        // Both position and heading are converted, because the object hangs under the root and not
        // in the world directly.
        return place(world, name, &root, roadLocal(worldPoint), roadHeading(heading));
    }

    // Adds a tagged slab whose mesh and collider have the same size, so what is drawn is also what
    // is ridden on. The centre is in the parent's space, unlike the world points that at() takes.
    Object& ground(const char* name, const char* tag, Transform& parent, Vec3 centre, Vec3 size,
                   const std::shared_ptr<Material>& m) {
        Object& o = shape(world, name, primitives::box(size), m, &parent, centre);
        o.setTag(tag);
        o.addComponent<BoxCollider>().size = size;
        o.getComponent<MeshRenderer>()->castShadows = false;
        return o;
    }

    void pieces(std::span<const ScenerySpot> spots, Transform& parent) {
        // The offsets are relative to the parent, and pieces of equal colour share a material
        // although each has its own mesh.
        for (const ScenerySpot& s : spots)
            shape(world, "piece", pieceMesh(s), a.sceneryLook(s.colour), &parent, s.offset);
    }

    /// One segment: road, verges, centre line, its marker and its six scenery variants (all off until
    /// the marker's neighbour draws one).
    void segment(int index) {
        // Segment 0 starts at kRoadStart and each later one starts where the one before it ends,
        // so the road has no gaps.
        float startX = kRoadStart + kSegmentLength * static_cast<float>(index);
        Object& seg = at("roadsegment", Vec3(startX, 0, 0));
        Transform& t = seg.transform();
        // From here on x is measured from the segment's own start, so the middle is half a length
        // along it whatever the index.
        float mid = 0.5f * kSegmentLength;
        float width = kRoadFar - kRoadNear;
        // The slab is 1 thick and centred 0.5 below kRoadTop, which puts its top face exactly at
        // that height.
        ground("endlessstreet", "street", t, Vec3(mid, kRoadTop - 0.5f, 0.5f * (kRoadFar + kRoadNear)),
               Vec3(kSegmentLength, 1, width), a.road);
        // A verge is 40 wide and centred 20 beyond the road's edge, so the two meet at that edge.
        // Its top lies 0.02 below the road's, which avoids a step up when leaving the road.
        ground("verge near", "Grass", t, Vec3(mid, kRoadTop - 0.52f, kRoadNear - 20.0f),
               Vec3(kSegmentLength, 1, 40), a.grass);
        ground("verge far", "Grass", t, Vec3(mid, kRoadTop - 0.52f, kRoadFar + 20.0f),
               Vec3(kSegmentLength, 1, 40), a.grass);
        // The line is 0.01 thick and centred 0.005 above the road, so it rests on the surface
        // instead of flickering within it.
        shape(world, "lane line", primitives::box(Vec3(kSegmentLength, 0.01f, 0.12f)), a.stripe, &t,
              Vec3(mid, kRoadTop + 0.005f, 3.0f))
            .getComponent<MeshRenderer>()
            ->castShadows = false;
        // The side-on plane's ground, which a loose tail light or passenger lands on, goes with its road.
        Object& flat = place(world, "ground2d", &t, Vec3(mid, kRoadTop - 0.5f, 0));
        flat.setTag("maa");
        // With a height of 1 around a centre 0.5 below kRoadTop, the 2D surface matches the height
        // of the 3D road.
        flat.addComponent<BoxCollider2D>().size = Vec2(kSegmentLength, 1.0f);
        // The marker stands at the segment's start, one metre outside the near edge of the road.
        Object& marker = place(world, "roadmarker", &t, Vec3(0, 0, kRoadNear - 1.0f));
        marker.addComponent<tarkastuspiste>().endlessauto = kEndlessCarTemplate;
        Object& scenery = place(world, "scenery", &t, Vec3(0));
        scenery.addComponent<randomjutut>();
        for (std::span<const ScenerySpot> variant : kSceneryVariants) {
            // Every variant has a parent of its own, so switching one object shows or hides its
            // whole set of pieces.
            Object& v = place(world, "variant", &scenery.transform(), Vec3(0));
            pieces(variant, v.transform());
            v.setActive(false);
        }
    }

    // A car without a physics body from addCarBody(); its model drives along its own x, unlike
    // that of the physics and animated cars.
    Object& slider(const TrafficPlace& p) {
        Object& c =
            carModel(world, *a.cars, p.look, Travel::AlongX, &root, roadLocal(p.at), roadHeading(p.heading));
        c.addComponent<car>();
        return c;
    }

    // A car with a physics body, to which the caller adds the component that drives it. The model
    // and the body must be given the same travel axis, and p.look must be a valid index into
    // kCarLooks.
    Object& physicsCar(const TrafficPlace& p, float drag) {
        Object& c =
            carModel(world, *a.cars, p.look, Travel::AlongZ, &root, roadLocal(p.at), roadHeading(p.heading));
        addCarBody(c, kCarLooks[static_cast<size_t>(p.look)], Travel::AlongZ, drag);
        return c;
    }

    Object& animated(const TrafficPlace& p) {
        Object& c =
            carModel(world, *a.cars, p.look, Travel::AlongZ, &root, roadLocal(p.at), roadHeading(p.heading));
        // The keys are in the root's space because the car is a direct child of the root, and the
        // empty path means the car itself. It covers kAnimatedRun metres along x in
        // kAnimatedSeconds, then the loop puts it back at the start.
        auto clip = ClipBuilder("animcardrive")
                        .position("", 0.0f, roadLocal(p.at))
                        .position("", kAnimatedSeconds, roadLocal(p.at + Vec3(kAnimatedRun, 0, 0)))
                        .wrap(WrapMode::Loop)
                        .build();
        c.addComponent<Animator>().addState("drive", clip);
        c.addComponent<animcar>().animationstartposition = 0.25f;
        return c;
    }

    // Builds the looks 0 to kVariants - 1 on the same spot, all switched off, under one holder
    // that carries randomautot. Raising kVariants needs as many car looks to exist.
    Object& parked(const TrafficPlace& p) {
        Object& holder = at("parkedcar", p.at, p.heading);
        for (int look = 0; look < randomautot::kVariants; ++look)
            carModel(world, *a.cars, look, Travel::AlongX, &holder.transform(), Vec3(0)).setActive(false);
        holder.addComponent<randomautot>();
        return holder;
    }

    void traffic() {
        // The kind of a table row decides both the model set-up and the component. There is no
        // default case, so a new kind without a case here would add no car.
        for (const TrafficPlace& p : kTraffic) {
            switch (p.kind) {
            case TrafficKind::Slider:
                slider(p);
                break;
            case TrafficKind::Recycled:
                physicsCar(p, 0.2f).addComponent<rata4auto>();
                break;
            case TrafficKind::Animated:
                animated(p);
                break;
            case TrafficKind::Pushing:
                // Nothing caps its speed but the air.
                physicsCar(p, 0.5f).addComponent<autoshow>();
                break;
            case TrafficKind::Variants:
                parked(p);
                break;
            }
        }
    }

    /// A trigger across the bike's lane that sends `method` to `target` when the bike rides in.
    Object& laneTrigger(const char* name, float x, const char* target, const char* method) {
        // The box is 4 high around y = 1.5, so it reaches from -0.5 to 3.5, and 8 wide around z =
        // 0, so it covers z from -4 to 4. It is 2 long, which gives a fast bike more depth to be
        // caught in than a thin plane would.
        Object& o = at(name, Vec3(x, 1.5f, 0));
        auto& box = o.addComponent<BoxCollider>();
        box.size = Vec3(2, 4, 8);
        box.isTrigger = true;
        auto& relay = o.addComponent<TriggerRelay>();
        // Names the bike as the one the relay answers to, so that traffic crossing the box is not
        // meant to set it off.
        relay.who = std::string(world::names::kBike);
        relay.target = target;
        relay.method = method;
        return o;
    }

    void spawners() {
        laneTrigger("tunnelgate", kCarGroupTrigger, "", "hitnow").addComponent<tunneliin>().autot =
            kCarGroupTemplate;
        // at() takes a C string, so the name constant has to end in a null character, as a string
        // literal does.
        at(world::names::kCarPlace.data(), kCarPlace);
        laneTrigger("pigfarm", kPigGroupTrigger, "", "hitnow").addComponent<sikalaan>().pigsss =
            kPigGroupTemplate;
        at(world::names::kPigPlace.data(), kPigPlace);
    }

    /// The police's road: the stretch of road around its home and the side road up to it.
    void policeRoad() {
        // Placed at the road's origin, so the rectangles and the side road's mesh below can use
        // the same coordinates as the road constants.
        Object& net = at("policeroad", Vec3(0));
        auto& surface = net.addComponent<NavMeshSurface>();
        float mid = 0.5f * (kPoliceRoadFrom + kPoliceRoadTo);
        surface.addRectangle(Vec3(mid, kRoadTop, 0.5f * (kRoadFar + kRoadNear)),
                             Vec2(kPoliceRoadTo - kPoliceRoadFrom, kRoadFar - kRoadNear));
        // The side road begins exactly at the main road's far edge, so the two rectangles share a
        // border, and it runs 4 metres past the police car's home, so the car starts on the
        // surface and not at its end.
        float sideFrom = kRoadFar, sideTo = kPoliceHome.z + 4.0f;
        Vec3 sideCentre(kPoliceHome.x, kRoadTop, 0.5f * (sideFrom + sideTo));
        surface.addRectangle(sideCentre, Vec2(kSideRoadWidth, sideTo - sideFrom));
        shape(world, "sideroad", primitives::box(Vec3(kSideRoadWidth, 0.02f, sideTo - sideFrom)), a.road,
              &net.transform(), sideCentre)
            .getComponent<MeshRenderer>()
            ->castShadows = false;
    }

    void policeCar() {
        Object& o = at("policecar", kPoliceHome, 180.0f);
        // The model drives along its own x: turned so that x is the car's forward.
        Object& model =
            carModel(world, *a.cars, kPoliceLook, Travel::AlongX, &o.transform(), Vec3(0), Vec3(0, -90, 0));
        // The lights hang on the model's first child so that they move with it; carModel() must
        // keep the body in that place.
        Transform& body = model.transform().child(0);
        shape(world, "sirenlight", primitives::box(Vec3(0.3f, 0.18f, 0.5f)), a.sirenRed, &body,
              Vec3(0, 1.05f, 0.4f));
        shape(world, "sirenlight", primitives::box(Vec3(0.3f, 0.18f, 0.5f)), a.sirenBlue, &body,
              Vec3(0, 1.05f, -0.4f));
        auto& agent = o.addComponent<NavMeshAgent>();
        // Quick to brake and go: it slows for its destination, the bike, only in the last metre or two.
        agent.speed = 40.0f;
        // At this rate the car reaches its speed of 40 from standing in a quarter of a second.
        agent.acceleration = 160.0f;
        agent.angularSpeed = 540.0f;
        agent.baseOffset = 0.75f;
        auto& siren = o.addComponent<AudioSource>();
        siren.setClip(a.siren);
        siren.setLoop(true);
        // The siren is set to loop but is silent until something raises its volume.
        siren.setVolume(0.0f);
        o.addComponent<policecar>();
    }

    void footPolice() {
        // The pad is 1 thick and centred 1.5 below the post, so its top is 1.0 below it. The
        // officer's collider is 1.9 high and reaches 0.95 down, which starts him 0.05 above the
        // pad: he drops a little and settles instead of beginning inside it.
        Object& pad = at("policepost", kFootPolicePost - Vec3(0, 1.5f, 0));
        auto& padBox = pad.addComponent<BoxCollider>();
        padBox.size = Vec3(60, 1, 30);
        Object& cop = at("footpolice", kFootPolicePost);
        shape(world, "torso", primitives::box(Vec3(0.5f, 1.2f, 0.35f)), a.uniform, &cop.transform(),
              Vec3(0, 0.1f, 0));
        shape(world, "head", primitives::sphere(0.16f, 10, 6), a.skin, &cop.transform(), Vec3(0, 0.9f, 0));
        cop.addComponent<BoxCollider>().size = Vec3(0.5f, 1.9f, 0.4f);
        auto& body = cop.addComponent<Rigidbody>();
        body.mass = 80.0f;
        body.drag = 2.0f;
        // Without this the narrow box would topple at the first push.
        body.constraints = FreezeRotation;
        cop.addComponent<tyhmapoliisi>();
    }

    /// The walker, the cat, the cyclist and the pig standing in the bike's lane.
    void knockOvers() {
        for (const KnockOverPlace& k : kKnockOvers) {
            // Half the figure's height as y puts its feet at y = 0.
            Object& spot = at(k.name, Vec3(k.x, 0.5f * k.size.y, 0.0f), 90.0f);
            shape(world, "figure", primitives::box(k.size), a.sceneryLook(k.colour), &spot.transform(),
                  Vec3(0));
            auto& box = spot.addComponent<BoxCollider>();
            // The trigger reaches 0.25 metres beyond the figure on each side, so the bike sets it
            // off just before the two visibly touch.
            box.size = k.size + Vec3(0.5f, 0.5f, 0.5f);
            box.isTrigger = true;
            auto& relay = spot.addComponent<TriggerRelay>();
            relay.who = std::string(world::names::kBike);
            relay.method = "knockover";
            auto& knock = spot.addComponent<KnockOverSpot>();
            knock.ragdoll = k.ragdoll;
            knock.cry = k.cry;
        }
    }

    /// The gantry over the start of the road, held where the ride begins whatever moves under it: its
    /// post beyond the far verge, its beam over both lanes.
    void startGantry() {
        // Placed where its pin keeps it, so it stands there from the first frame.
        Vec3 point = tyontopiste::kPoint;
        Object& gantry = at("startgantry", point);
        Transform& g = gantry.transform();
        // Turns the beam's height above y = 0 into the gantry's own space. With a beam height of 8
        // and point.y of 1, top is 7 and the post's centre is at 3, so the post spans -1 to 7
        // there, which is 0 to 8 in the world.
        float top = kGantryBeamHeight - point.y;
        shape(world, "gantry post", primitives::box(Vec3(0.4f, kGantryBeamHeight, 0.4f)), a.white, &g,
              Vec3(0, 0.5f * kGantryBeamHeight - point.y, kGantryPostZ));
        // The beam runs from kGantryReach to the post. With the post at z = 10 and a reach of -5
        // it would be 15 long and centred at 2.5.
        float beam = kGantryPostZ - kGantryReach;
        shape(world, "gantry beam", primitives::box(Vec3(0.5f, 0.5f, beam)), a.white, &g,
              Vec3(0, top, kGantryPostZ - 0.5f * beam));
        // The sign's top edge is 0.2 below the beam's centre and the beam's underside is 0.25
        // below it, so they overlap by 0.05 and no gap shows.
        shape(world, "gantry sign", primitives::box(Vec3(0.2f, 1.2f, 6.0f)), a.sirenRed, &g,
              Vec3(0, top - 0.8f, 2.0f));
        gantry.addComponent<tyontopiste>();
    }

    void turbine() {
        Object& tower = at("windturbine", kTurbineAt);
        // The mast is 40 high around a centre at 20, so it stands on the tower's origin and ends
        // level with the rotor's hub.
        shape(world, "mast", primitives::cylinder(0.8f, 40.0f, 12), a.white, &tower.transform(),
              Vec3(0, 20, 0));
        Object& rotor = place(world, "rotor", &tower.transform(), Vec3(0, 40, -1.2f));
        // The blades are turned first and then shifted by 8, half their length of 16, so that
        // their inner ends meet at the hub. This relies on translate() moving along the blade's
        // own turned axes.
        for (float angle : {0.0f, 120.0f, 240.0f})
            shape(world, "blade", primitives::box(Vec3(1.2f, 16.0f, 0.3f)), a.white, &rotor.transform(),
                  Vec3(0), Vec3(0, 0, angle))
                .transform()
                .translate(Vec3(0, 8, 0));
        // The clip's empty path turns the rotor object itself, and the blades follow as its
        // children.
        rotor.addComponent<Animation>().addClip(a.rotor);
        rotor.addComponent<animhiastaja>();
        // Only the lamps start switched off; their holder stays active. The switch in the lane
        // addresses the holder by this name, so the two strings must change together.
        Object& lamps = place(world, "turbinelamps", &tower.transform(), Vec3(0));
        for (float y : {10.0f, 30.0f})
            shape(world, "lamp", primitives::sphere(0.6f, 10, 6), a.lampOn, &lamps.transform(),
                  Vec3(0, y, -0.9f))
                .setActive(false);
        lamps.addComponent<turbinevarikko>();
        laneTrigger("turbineswitch", kTurbineSwitch, "turbinelamps", "activatee");
    }
};

Object& buildEndlessRoad(World& world, RoadAssets& assets) {
    // The root has to exist before the builder, which hangs everything else under it.
    Object& root = world.create(kEndlessRoad);
    RoadBuilder b{world, assets, root.transform()};
    for (int i = 0; i < kSegmentCount; ++i)
        b.segment(i);
    b.traffic();
    b.spawners();
    b.policeRoad();
    b.policeCar();
    b.footPolice();
    b.turbine();
    b.knockOvers();
    b.startGantry();
    return root;
}

} // namespace

void registerWorldTemplates(World& world) {
    // The template's function keeps its own share of the assets, so they live as long as the
    // template does. The car templates are given the same paints, so traffic on the road and cars
    // made later look alike.
    auto assets = std::make_shared<RoadAssets>();
    registerWorldCars(world, assets->cars);
    world.registerTemplate(kEndlessRoad,
                           [assets](World& w) -> Object& { return buildEndlessRoad(w, *assets); });
}

void addRideTown(World& world) {
    // The town is a child of the master, so it can be switched off while the object with the
    // component stays active. Buildings get a material each here, since the road's shared palette
    // is out of reach.
    Object& master = world.create("townmaster");
    master.addComponent<townmaster>();
    Object& town = world.create("town", &master.transform());
    for (const ScenerySpot& s : kTown)
        shape(world, "building", pieceMesh(s), Material::create("town", s.colour), &town.transform(),
              s.offset);
    town.setActive(false);
    world.create("stopall").addComponent<stopall>();
}

} // namespace ks::content
