#include "content/bike/bike_model.h"

#include <cmath>
#include <optional>

#include "content/bike/bike_parts.h"
#include "content/bike/effects/effects.h"
#include "content/bike/rider/rider_seat.h"
#include "content/bike/sound/bike_clips.h"
#include "content/common/shape.h"
#include "content/common/sprites.h"
#include "content/world/pillion.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "game/bike/drive/BikeControl.h"

namespace ks::content {

namespace {

/// Every model's root rests this high above flat road, whatever its wheels and springs, so the one
/// spawn place suits them all and no bike drops when it is built.
constexpr float kRestingRootHeight = 0.87f;
/// The centre of mass lies this far under the axles: low enough that the bike stays on its wheels.
constexpr float kMassBelowAxles = 0.05f;
/// The hull reaches this far under the wheel centres, so a bike that sits on it after a hard landing
/// still has its wheels above the road.
constexpr float kHullBelowAxles = 0.05f;
constexpr float kHullTop = 0.55f;
constexpr float kHullTyreGap = 0.03f;

/// Height of the wheel centres (the wheel colliders' origins) above flat road at rest: the spring
/// keeps its rest point at half travel and each wheel carries half the weight.
float wheelStand(const BikeModel& model) {
    BikeSetting setting;
    WheelSetting wheel;
    float springs = model.tuning.springs.value_or(setting.springs);
    float distance = model.tuning.suspensionDistance.value_or(wheel.Distance);
    float compression = 0.5f * distance + model.tuning.mass * 9.81f / 2.0f / springs;
    return model.look.wheelRadius + distance - compression;
}

float rootAboveWheels(const BikeModel& model) {
    return kRestingRootHeight - wheelStand(model);
}

/// What every model shares and is made once per run: paint, lamp sprites, and each model's sounds,
/// made the first time that model is built.
struct BikeAssets {
    std::shared_ptr<const BikePaint> paint;
    std::shared_ptr<Sprite> lampOn = discSprite("lighton", Vec4(1.0f, 0.15f, 0.1f, 1));
    std::shared_ptr<Sprite> lampOff = discSprite("lightoff", Vec4(0.25f, 0.08f, 0.07f, 1));
    std::vector<std::optional<BikeClips>> clips;
};

/// The places of a model's parts, worked out from its look once.
struct Layout {
    float wheelY;
    float rearZ;
    explicit Layout(const BikeModel& m) : wheelY(-rootAboveWheels(m)), rearZ(-m.look.wheelbase / 2) {}
};

Object& wheelModel(World& world, const char* axleName, const char* wheelName, Transform& root, Vec3 at,
                   const BikeLook& look, const BikePaint& paint, bool front) {
    Object& axle = place(world, axleName, &root, at);
    Object& wheel = place(world, wheelName, &axle.transform(), Vec3(0));
    addWheelParts(world, &wheel.transform(), look, paint, front);
    return wheel;
}

// The wheel's own collider takes over from the wheel collider in a crash; the drive model switches it.
void addCrashCollider(Object& wheel, const BikeLook& look) {
    auto& ball = wheel.addComponent<SphereCollider>();
    ball.radius = look.wheelRadius;
    ball.setEnabled(false);
}

/// A box from `a` to `b` (local points in the yz plane), `thickness` across.
Object& strut(World& world, const char* name, Transform* parent, Vec3 a, Vec3 b, float thickness,
              const std::shared_ptr<Material>& m) {
    Vec3 d = b - a;
    float length = glm::length(d);
    float pitch = std::atan2(-d.y, d.z) * 57.2957795f;
    return shape(world, name, primitives::box(Vec3(thickness, thickness, length)), m, parent, (a + b) * 0.5f,
                 Vec3(pitch, 0, 0));
}

/// The pillion passenger's seat on the body's frame: on the seat's rear, behind the rider.
Vec3 pillionSeat(const BikeLook& l) {
    return Vec3(0, l.seatHeight + 0.05f, l.wheelbase * 0.28f - 0.3f);
}

void addRider(World& world, Transform* body, const BikeModel& model) {
    const BikeLook& l = model.look;
    auto suit = Material::create(model.resource + "suit", l.suitColour);
    auto helmet = Material::create(model.resource + "helmet", l.helmetColour);
    // A plain rider until the rider's own component exists; the camera reads its transform.
    Object& rider = place(world, "Player", body, Vec3(0, l.seatHeight + 0.05f, l.wheelbase * 0.28f));
    Transform* r = &rider.transform();
    shape(world, "torso", primitives::capsule(0.13f, 0.62f, 12, 4), suit, r, Vec3(0, 0.3f, 0.08f),
          Vec3(l.riderLean, 0, 0));
    shape(world, "helmet", primitives::sphere(0.13f, 16, 10), helmet, r, Vec3(0, 0.66f, 0.24f));
    strut(world, "arms", r, Vec3(0, 0.5f, 0.16f), Vec3(0, 0.42f, l.wheelbase * 0.5f), 0.08f, suit);
    strut(world, "legs", r, Vec3(0, 0.02f, 0.0f), Vec3(0, -0.25f, l.wheelbase * 0.22f), 0.11f, suit);
}

/// Where the fork meets the frame, in the body's frame (from the rear axle).
Vec3 steeringHead(const BikeLook& l) {
    return Vec3(0, l.bodyHeight + 0.22f, l.wheelbase * 0.84f);
}

/// The front axle's rest point in the body's frame; the fork ends there.
Vec3 frontAxle(const BikeLook& l) {
    return Vec3(0, 0, l.wheelbase);
}

/// The fork's fixed tubes stop this far above the axle; the sliding leg on the axle covers the rest.
constexpr float kForkGap = 0.12f;

Vec3 forkDirection(const BikeLook& l) {
    return glm::normalize(frontAxle(l) - steeringHead(l));
}

/// The tail light meets the road when a wheelie passes this angle: a tail scratch breaks it off.
constexpr float kTailStrikeAngle = 78.0f;
constexpr float kTailLightAbovePivot = 0.12f;

/// Hangs the breakable tail light behind the rear wheel on a bracket, where the body's tilt about the
/// rear axle brings it down onto the road at kTailStrikeAngle.
void addTailLight(World& world, Transform* body, const BikeModel& model, const BikePaint& paint) {
    float a = glm::radians(kTailStrikeAngle);
    float pivotHeight = wheelStand(model);
    float h = kTailLightAbovePivot;
    // The light's 2D box turns with the body: at the strike its lowest corner is this far below it.
    float reach = 0.5f * (kTailLightWidth * std::sin(a) + kTailLightHeight * std::cos(a));
    float behind = (h * std::cos(a) + pivotHeight - reach) / std::sin(a);
    Vec3 at(0, h, -behind);
    strut(world, "tail bracket", body, Vec3(0, 0.1f, -0.05f), at, 0.025f, paint.metal);
    // Turned back to face the course plane, so the 2D world sees it tilt with the body.
    Transform& light = world.instantiate(kTailLightTemplate, *body).transform();
    light.setLocalPosition(at);
    light.setLocalEulerAngles(Vec3(0, -90, 0));
}

/// The visual body, its pivot at the rear axle so that a wheelie lifts the front. The garage's models
/// carry no rider and no tail light, and hang their part slots on it instead of the ride's holders.
Object& addBody(World& world, Transform& root, const BikeModel& model, const Layout& at,
                const BikePaint& paint, BikeUse use) {
    const BikeLook& l = model.look;
    Object& main = place(world, "MainBody", &root, Vec3(0, at.wheelY, at.rearZ));
    Transform* b = &main.transform();
    float wb = l.wheelbase;
    Vec3 head = steeringHead(l);
    strut(world, "frame", b, Vec3(0, 0.05f, 0), head, 0.07f, paint.chassis).setTag("chassis");
    strut(world, "fork", b, head, frontAxle(l) - forkDirection(l) * kForkGap, 0.05f, paint.metal);
    shape(world, "tank", primitives::box(l.bodySize), paint.body, b, Vec3(0, l.bodyHeight, wb * 0.58f))
        .setTag("body");
    Object& fairing = shape(world, "fairing", primitives::sphere(1.0f, 16, 10), paint.body, b,
                            Vec3(0, l.bodyHeight + 0.08f, wb * 0.88f));
    fairing.setTag("body");
    fairing.transform().setLocalScale(l.fairing);
    shape(world, "seat", primitives::box(Vec3(0.22f, 0.07f, l.seatLength)), paint.seat, b,
          Vec3(0, l.seatHeight, wb * 0.28f));
    addShapes(world, b, l, paint);
    if (use == BikeUse::Ride)
        addBodyHolders(world, b, l, paint);
    Object& steer = place(world, "Steer", b, head);
    shape(world, "handlebar", primitives::box(Vec3(0.55f, 0.03f, 0.03f)), paint.metal, &steer.transform(),
          Vec3(0, 0.05f, -0.04f));
    if (use == BikeUse::Ride)
        addRider(world, b, model);
    if (use == BikeUse::Ride && l.tailLight)
        addTailLight(world, b, model, paint);
    return main;
}

ParticleSystem& flame(World& world, const char* name, Transform* parent, Vec3 at, const BikePaint& paint) {
    // Fires backwards: along the bike's -z.
    Object& o = place(world, name, parent, at, Vec3(0, 180, 0));
    auto& p = o.addComponent<ParticleSystem>();
    p.rate = 60.0f;
    p.startLifetime = 0.25f;
    p.startSpeed = 3.0f;
    p.startSize = 0.12f;
    p.spreadAngle = 10.0f;
    p.space = SimulationSpace::World;
    p.startColour = Vec4(1.0f, 0.6f, 0.2f, 0.9f);
    p.material = paint.flame;
    return p;
}

Handle<AudioSource> sound(World& world, const char* name, Transform& root, ClipPtr clip, bool engine,
                          float volume) {
    auto& s = place(world, name, &root, Vec3(0)).addComponent<AudioSource>();
    s.setClip(std::move(clip));
    s.setLoop(engine);
    s.setPlayOnAwake(engine);
    s.setVolume(volume);
    return s;
}

void addSounds(World& world, Transform& root, BikeControl& bike, const BikeClips& c) {
    BikeSounds& s = bike.bikeSounds;
    s.IdleEngine = sound(world, "IdleEngine", root, c.idle, true, 1.0f);
    s.LowEngine = sound(world, "Low", root, c.low, true, 0.5f);
    s.HighEngine = sound(world, "High", root, c.high, true, 0.0f);
    s.lowCrash = sound(world, "lowCrash", root, c.crash, false, 1.0f);
    s.nitro = sound(world, "nitrosound", root, c.nitro, false, 1.0f);
    s.nitro->setLoop(true);
    s.switchGear = sound(world, "switchGear", root, c.gear, false, 0.8f);
}

void tune(BikeSetting& s, const BikeTuning& t) {
    auto set = [](float& field, const std::optional<float>& value) {
        if (value)
            field = *value;
    };
    set(s.maxWheelie, t.maxWheelie);
    set(s.speedWheelie, t.speedWheelie);
    set(s.springs, t.springs);
    set(s.brakePower, t.brakePower);
    set(s.shiftUpRPM, t.shiftUpRPM);
    set(s.shiftDownRPM, t.shiftDownRPM);
    set(s.idleRPM, t.idleRPM);
    set(s.LimitForwardSpeed, t.limitForwardSpeed);
    if (!t.gears.empty())
        s.gears = t.gears;
}

void setUpDrive(BikeControl& bike, const BikeModel& model, const BikeClips& clips, const BikeAssets& assets) {
    tune(bike.bikeSetting, model.tuning);
    bike.bikeSetting.hitGround = {
        {"street", true, clips.skid, clips.roll, Vec4(0.55f, 0.55f, 0.55f, 0.6f)},
        {"Grass", true, clips.skid, clips.grassRoll, Vec4(0.45f, 0.4f, 0.25f, 0.6f)},
    };
    WheelSetting& w = bike.bikeWheels.setting;
    w.Radius = model.look.wheelRadius;
    if (model.tuning.wheelWeight)
        w.Weight = *model.tuning.wheelWeight;
    if (model.tuning.suspensionDistance)
        w.Distance = *model.tuning.suspensionDistance;
    bike.bikeParticles.brakeParticlePrefab = kWheelParticleTemplate;
    // The launch verdicts pop up in the spawner's own pop-up.
    bike.coinprefab = kPopupTemplate;
    bike.lighton = assets.lampOn;
    bike.lightoff = assets.lampOff;
}

Object& wheelParticles(World& world, const BikePaint& paint) {
    Object& o = world.create("wheelparticles");
    // Dust thrown up and back from the contact patch.
    o.transform().setLocalEulerAngles(Vec3(-30, 180, 0));
    auto& p = o.addComponent<ParticleSystem>();
    p.emission = false;
    p.rate = 40.0f;
    p.startLifetime = 0.6f;
    p.startSpeed = 1.5f;
    p.startSize = 0.25f;
    p.spreadAngle = 30.0f;
    p.space = SimulationSpace::World;
    p.material = paint.dust;
    return o;
}

Object& buildModel(World& world, const BikeModel& model, const BikePaint& paint, const BikeClips& clips,
                   const BikeAssets& assets) {
    const BikeLook& l = model.look;
    Layout at(model);
    Object& root = world.create(model.resource);
    Transform& t = root.transform();
    // Child 0 holds the parts that live while the bike runs (its sounds and wheel particles): a pause
    // switches them off, while the body and the rider stay in sight.
    Object& live = place(world, kLivePartsName, &t, Vec3(0));
    auto& body = root.addComponent<Rigidbody>();
    body.mass = model.tuning.mass;
    body.drag = model.tuning.drag;
    body.angularDrag = model.tuning.angularDrag;
    // The course is the x-y plane: the bike neither leaves it nor turns out of it.
    body.constraints = FreezePositionZ | FreezeRotationX | FreezeRotationY;
    // The hull stays clear of the tyres, so wheels thrown off in a crash do not start inside it.
    auto& hull = root.addComponent<BoxCollider>();
    hull.size = Vec3(0.3f, kHullTop + kHullBelowAxles, l.wheelbase - 2.0f * (l.wheelRadius + kHullTyreGap));
    hull.center = Vec3(0, at.wheelY + (kHullTop - kHullBelowAxles) / 2, 0);

    BikeLookParts look = buildLook(world, t, model, paint, BikeUse::Ride);
    Object& mainBody = look.body;
    Object& front = look.frontWheel;
    Object& back = look.rearWheel;
    addCrashCollider(front, l);
    addCrashCollider(back, l);
    Transform* b = &mainBody.transform();
    if (freeRideSaved(world.prefs()))
        addPillion(world, {t, *b, *back.transform().parent(), pillionSeat(l)});
    Object& tuli = place(world, "tuli", b, Vec3(0.14f, 0.05f, -0.22f));
    flame(world, "backfire", &tuli.transform(), Vec3(0), paint).object().setActive(false);
    ParticleSystem& nitro = flame(world, "nitroflame", b, Vec3(0, 0.12f, -0.3f), paint);
    nitro.object().setActive(false);

    Object& view1 = place(world, "CameraView1", &t, Vec3(-5, 1.0f, 0), Vec3(0, 90, 0));
    Object& view2 = place(world, "CameraView2", &t, Vec3(0, 1.2f, -4), Vec3(10, 0, 0));

    auto& bike = root.addComponent<BikeControl>();
    bike.bikeSetting.bikerMan = mainBody.transform().find("Player")->object();
    seatRider(root, bike.bikeSetting.bikerMan.get(), clips.crash);
    bike.bikeSetting.cameraSwitchView = {view1, view2};
    bike.bikeSetting.MainBody = mainBody;
    bike.bikeSetting.bikeSteer = b->find("Steer")->object();
    bike.bikeWheels.wheels = {front, back, front.transform().parent()->object(),
                              back.transform().parent()->object()};
    bike.bikeParticles.shiftParticle2 = nitro;
    setUpDrive(bike, model, clips, assets);
    bike.bikeSetting.shiftCentre = Vec3(0, at.wheelY - kMassBelowAxles, 0);
    addSounds(world, live.transform(), bike, clips);
    return root;
}

} // namespace

BikeLookParts buildLook(World& world, Transform& root, const BikeModel& model, const BikePaint& paint,
                        BikeUse use) {
    const BikeLook& l = model.look;
    Layout at(model);
    Object& body = addBody(world, root, model, at, paint, use);
    // The front axle is the fork's end: it hangs from the body, so a wheelie lifts the front wheel with
    // the fork, and its sliding leg follows the suspension.
    Object& front =
        wheelModel(world, "AxleFront", "WheelFront", body.transform(), frontAxle(l), l, paint, true);
    float travel = model.tuning.suspensionDistance.value_or(WheelSetting{}.Distance);
    strut(world, "fork leg", front.transform().parent(), Vec3(0),
          -forkDirection(l) * (kForkGap + travel + 0.05f), 0.065f, paint.metal);
    Object& back =
        wheelModel(world, "AxleBack", "WheelBack", root, Vec3(0, at.wheelY, at.rearZ), l, paint, false);
    // Where the rear wheel's centre belongs; the fitting of the saved parts moves the wheel onto it.
    place(world, "takarenkaanpaikka", &root, Vec3(0, at.wheelY, at.rearZ));
    return {body, front, back};
}

float restingHeight(const BikeModel& model) {
    return rootAboveWheels(model) + wheelStand(model);
}

void registerBikeModels(World& world, std::shared_ptr<const BikePaint> paint) {
    auto assets = std::make_shared<BikeAssets>();
    assets->paint = paint;
    assets->clips.resize(bikeModels().size());
    world.registerTemplate(kWheelParticleTemplate,
                           [paint](World& w) -> Object& { return wheelParticles(w, *paint); });
    for (size_t i = 0; i < bikeModels().size(); ++i)
        world.registerTemplate(bikeModels()[i].resource, [assets, i](World& w) -> Object& {
            const BikeModel& model = bikeModels()[i];
            // Made on first use: a garage run never pays for the ride's sounds.
            if (!assets->clips[i])
                assets->clips[i] = BikeClips::make(model.voice);
            return buildModel(w, model, *assets->paint, *assets->clips[i], *assets);
        });
}

} // namespace ks::content
