/*
 * Assembles a rideable bike from its table entry and registers one template per model. buildModel
 * makes the root with its rigid body and hull, hangs the visual body, rider, wheels and camera
 * places under it, then adds BikeControl and hands it the finished parts. Some of these are looked
 * up by name, so they must exist before the drive is wired. Paint, lamp sprites and each model's
 * clips live in one BikeAssets that the model templates share. restingHeight works out from the
 * same tuning how high the root settles.
 */
#include "content/bikes/bike_model.h"

#include <cmath>
#include <optional>

#include "content/bikes/bike_parts.h"
#include "content/common/shape.h"
#include "content/common/sprites.h"
#include "content/rider/rider_seat.h"
#include "content/sounds/bike_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "game/bike/BikeControl.h"

namespace ks::content {

namespace {

/// The root sits this far above the wheel centres, so the drive model's default centre of mass
/// (0.6 below the root) lies just under the axles.
constexpr float kRootAboveWheels = 0.55f;

/// What every model shares and is made once per run: paint, lamp sprites, and each model's sounds,
/// made the first time that model is built.
struct BikeAssets {
    std::shared_ptr<const BikePaint> paint;
    std::shared_ptr<Sprite> lampOn = discSprite("lighton", Vec4(1.0f, 0.15f, 0.1f, 1));
    std::shared_ptr<Sprite> lampOff = discSprite("lightoff", Vec4(0.25f, 0.08f, 0.07f, 1));
    // Indexed like bikeModels(); an empty entry means that this model has not been built yet.
    std::vector<std::optional<BikeClips>> clips;
};

/// The places of a model's parts, worked out from its look once.
struct Layout {
    float wheelY;
    float frontZ;
    float rearZ;
    // The root lies midway between the axles: a wheelbase of 1.4 puts the wheels at z 0.7 and
    // -0.7, both 0.55 below it.
    explicit Layout(const BikeLook& l)
        : wheelY(-kRootAboveWheels), frontZ(l.wheelbase / 2), rearZ(-l.wheelbase / 2) {}
};

Object& wheelModel(World& world, const char* axleName, const char* wheelName, Transform& root, Vec3 at,
                   const BikeLook& look, const BikePaint& paint, bool front) {
    Object& axle = place(world, axleName, &root, at);
    // An object of its own at the axle's origin, so it can turn without turning the axle.
    // buildModel gets the axle back as the wheel's parent.
    Object& wheel = place(world, wheelName, &axle.transform(), Vec3(0));
    // The wheel's own collider takes over from the wheel collider in a crash; the drive model switches it.
    auto& ball = wheel.addComponent<SphereCollider>();
    ball.radius = look.wheelRadius;
    ball.setEnabled(false);
    addWheelParts(world, &wheel.transform(), look, paint, front);
    return wheel;
}

/// A box from `a` to `b` (local points in the yz plane), `thickness` across.
Object& strut(World& world, const char* name, Transform* parent, Vec3 a, Vec3 b, float thickness,
              const std::shared_ptr<Material>& m) {
    Vec3 d = b - a;
    float length = glm::length(d);
    // A positive turn about x tips +z downwards, hence the minus: a strut that rises 1 over a run
    // of 1 in z gets a pitch of -45 degrees. The factor turns radians into degrees. x plays no
    // part in the angle, which is why both ends must lie in the yz plane.
    float pitch = std::atan2(-d.y, d.z) * 57.2957795f;
    return shape(world, name, primitives::box(Vec3(thickness, thickness, length)), m, parent, (a + b) * 0.5f,
                 Vec3(pitch, 0, 0));
}

void addRider(World& world, Transform* body, const BikeModel& model) {
    const BikeLook& l = model.look;
    // Made anew for each bike built, unlike the shared paint, since these colours belong to the
    // model.
    auto suit = Material::create(model.resource + "suit", l.suitColour);
    auto helmet = Material::create(model.resource + "helmet", l.helmetColour);
    // A plain rider until the rider's own component exists; the camera reads its transform.
    Object& rider = place(world, "Player", body, Vec3(0, l.seatHeight + 0.05f, l.wheelbase * 0.28f));
    Transform* r = &rider.transform();
    shape(world, "torso", primitives::capsule(0.13f, 0.62f, 12, 4), suit, r, Vec3(0, 0.3f, 0.08f),
          Vec3(l.riderLean, 0, 0));
    shape(world, "helmet", primitives::sphere(0.13f, 16, 10), helmet, r, Vec3(0, 0.66f, 0.24f));
    // The arms end half a wheelbase ahead of the rider, who sits at 0.28 of it, so the hands reach
    // 0.78, just short of the steering head at 0.84.
    strut(world, "arms", r, Vec3(0, 0.5f, 0.16f), Vec3(0, 0.42f, l.wheelbase * 0.5f), 0.08f, suit);
    strut(world, "legs", r, Vec3(0, 0.02f, 0.0f), Vec3(0, -0.25f, l.wheelbase * 0.22f), 0.11f, suit);
}

/// The visual body, its pivot at the rear axle so that a wheelie lifts the front.
Object& addBody(World& world, Transform& root, const BikeModel& model, const Layout& at,
                const BikePaint& paint) {
    const BikeLook& l = model.look;
    // Measured from here, z is 0 at the rear axle and wb at the front one, and y is 0 at axle
    // height. That is why the fork below can end at (0, 0, wb).
    Object& main = place(world, "MainBody", &root, Vec3(0, at.wheelY, at.rearZ));
    Transform* b = &main.transform();
    float wb = l.wheelbase;
    Vec3 head(0, l.bodyHeight + 0.22f, wb * 0.84f);
    strut(world, "frame", b, Vec3(0, 0.05f, 0), head, 0.07f, paint.chassis).setTag("chassis");
    strut(world, "fork", b, head, Vec3(0, 0, wb), 0.05f, paint.metal);
    // addStickers repeats this height and the 0.58, so the tank and its stickers have to be moved
    // together.
    shape(world, "tank", primitives::box(l.bodySize), paint.body, b, Vec3(0, l.bodyHeight, wb * 0.58f))
        .setTag("body");
    Object& fairing = shape(world, "fairing", primitives::sphere(1.0f, 16, 10), paint.body, b,
                            Vec3(0, l.bodyHeight + 0.08f, wb * 0.88f));
    fairing.setTag("body");
    fairing.transform().setLocalScale(l.fairing);
    shape(world, "seat", primitives::box(Vec3(0.22f, 0.07f, l.seatLength)), paint.seat, b,
          Vec3(0, l.seatHeight, wb * 0.28f));
    addShapes(world, b, l, paint);
    addBodyHolders(world, b, l, paint);
    // A pivot at the steering head: the handlebar hangs under it and turns with it. buildModel
    // finds it by this name, as it finds Player.
    Object& steer = place(world, "Steer", b, head);
    shape(world, "handlebar", primitives::box(Vec3(0.55f, 0.03f, 0.03f)), paint.metal, &steer.transform(),
          Vec3(0, 0.05f, -0.04f));
    addRider(world, b, model);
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
    // The three engine loops all start with the bike and differ in their first volume: idle full,
    // low at half, high silent.
    s.IdleEngine = sound(world, "IdleEngine", root, c.idle, true, 1.0f);
    s.LowEngine = sound(world, "Low", root, c.low, true, 0.5f);
    s.HighEngine = sound(world, "High", root, c.high, true, 0.0f);
    s.lowCrash = sound(world, "lowCrash", root, c.crash, false, 1.0f);
    s.nitro = sound(world, "nitrosound", root, c.nitro, false, 1.0f);
    // Has to loop but not start by itself, so looping is switched on here; passing true for
    // `engine` would do both.
    s.nitro->setLoop(true);
    s.switchGear = sound(world, "switchGear", root, c.gear, false, 0.8f);
}

// A value that the table leaves unset keeps the default of BikeSetting. A gear list replaces the
// default list as a whole, and an empty one leaves it alone.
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
    // Both grounds share the skid clip and differ in their rolling sound and colour.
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
    // This and coinprefab below are template names, not objects: registerBikeModels registers the
    // first, registerEffects the second.
    bike.bikeParticles.brakeParticlePrefab = kWheelParticleTemplate;
    bike.coinprefab = "coinprefab";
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
    Layout at(l);
    Object& root = world.create(model.resource);
    Transform& t = root.transform();
    auto& body = root.addComponent<Rigidbody>();
    body.mass = model.tuning.mass;
    body.drag = model.tuning.drag;
    body.angularDrag = model.tuning.angularDrag;
    // The course is the x-y plane: the bike neither leaves it nor turns out of it.
    body.constraints = FreezePositionZ | FreezeRotationX | FreezeRotationY;
    auto& hull = root.addComponent<BoxCollider>();
    hull.size = Vec3(0.3f, 0.4f, l.wheelbase * 0.9f);
    // With a height of 0.4 the hull reaches from y -0.4 to 0, so its underside lies 0.15 above the
    // wheel centres and the wheels meet level ground first.
    hull.center = Vec3(0, at.wheelY + 0.35f, 0);

    Object& mainBody = addBody(world, t, model, at, paint);
    Transform* b = &mainBody.transform();
    Object& tuli = place(world, "tuli", b, Vec3(0.14f, 0.05f, -0.22f));
    // Only the flame is switched off; its parent tuli stays active, so activating the flame is
    // enough to show it.
    flame(world, "backfire", &tuli.transform(), Vec3(0), paint).object().setActive(false);
    ParticleSystem& nitro = flame(world, "nitroflame", b, Vec3(0, 0.12f, -0.3f), paint);
    nitro.object().setActive(false);

    Object& front =
        wheelModel(world, "AxleFront", "WheelFront", t, Vec3(0, at.wheelY, at.frontZ), l, paint, true);
    Object& back =
        wheelModel(world, "AxleBack", "WheelBack", t, Vec3(0, at.wheelY, at.rearZ), l, paint, false);
    // Where the rear wheel's centre belongs; the fitting of the saved parts moves the wheel onto it.
    place(world, "takarenkaanpaikka", &t, Vec3(0, at.wheelY, at.rearZ));
    Object& view1 = place(world, "CameraView1", &t, Vec3(-5, 1.0f, 0), Vec3(0, 90, 0));
    Object& view2 = place(world, "CameraView2", &t, Vec3(0, 1.2f, -4), Vec3(10, 0, 0));

    auto& bike = root.addComponent<BikeControl>();
    // Works only after addBody, which creates Player. The next line reads bikerMan, so it must be
    // set first.
    bike.bikeSetting.bikerMan = mainBody.transform().find("Player")->object();
    seatRider(root, bike.bikeSetting.bikerMan.get(), clips.crash);
    bike.bikeSetting.cameraSwitchView = {view1, view2};
    bike.bikeSetting.MainBody = mainBody;
    bike.bikeSetting.bikeSteer = b->find("Steer")->object();
    // Filled by position: front wheel, back wheel, front axle, back axle.
    bike.bikeWheels.wheels = {front, back, front.transform().parent()->object(),
                              back.transform().parent()->object()};
    bike.bikeParticles.shiftParticle2 = nitro;
    setUpDrive(bike, model, clips, assets);
    addSounds(world, t, bike, clips);
    return root;
}

} // namespace

float restingHeight(const BikeModel& model) {
    BikeSetting setting;
    WheelSetting wheel;
    // The fallbacks are the defaults that tune and setUpDrive leave in place, so the result fits
    // the bike as built.
    float springs = model.tuning.springs.value_or(setting.springs);
    float distance = model.tuning.suspensionDistance.value_or(wheel.Distance);
    // The drive model keeps the spring's rest point at half travel; each wheel carries half the weight.
    float compression = 0.5f * distance + model.tuning.mass * 9.81f / 2.0f / springs;
    // With mass 200, springs 10000, distance 0.2 and radius 0.3, the load sinks the spring by 981
    // / 10000 = 0.0981, the compression is 0.1981 and the root rests at 0.55 + 0.3 + 0.2 - 0.1981
    // = 0.8519.
    return kRootAboveWheels + model.look.wheelRadius + distance - compression;
}

void registerBikeModels(World& world, std::shared_ptr<const BikePaint> paint) {
    auto assets = std::make_shared<BikeAssets>();
    assets->paint = paint;
    // Sized before the model templates are registered, so that clips[i] exists when one of them
    // runs.
    assets->clips.resize(bikeModels().size());
    world.registerTemplate(kWheelParticleTemplate,
                           [paint](World& w) -> Object& { return wheelParticles(w, *paint); });
    for (size_t i = 0; i < bikeModels().size(); ++i)
        world.registerTemplate(bikeModels()[i].resource, [assets, i](World& w) -> Object& {
            // The factory keeps the index and looks the model up on each spawn, so the list must
            // keep its order after registration. Later spawns of the model reuse the clips in slot
            // i.
            const BikeModel& model = bikeModels()[i];
            // Made on first use: a garage run never pays for the ride's sounds.
            if (!assets->clips[i])
                assets->clips[i] = BikeClips::make(model.voice);
            return buildModel(w, model, *assets->paint, *assets->clips[i], *assets);
        });
}

} // namespace ks::content
