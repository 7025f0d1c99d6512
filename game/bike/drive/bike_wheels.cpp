// The bike's two wheels: their colliders built at wake and their work in every fixed step.
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/drive/bike_math.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/common/saved_values.h"

namespace ks {

namespace {

// Doubles as a marker: wheelspinOrClear compares the shown text with it, so that it clears its own
// warning and no wheelie message.
constexpr const char* kSlipperyText = "Slippery!  Release Gas!!";
constexpr float kDownForce = -10000.0f;
constexpr float kCoastBrake = 3000.0f;

// The skid-mark component of a wheel collider object, looked up by class name so the wheels work
// whether the skid marks are built or not.
Component* skidmarksOn(Object& o) {
    for (auto& c : o.components())
        if (c->classInfo().name == "WheelSkidmarks")
            return c.get();
    return nullptr;
}

// A wheel part the model must set; its absence is named in the log.
Object& modelPart(const Handle<Object>& part, const std::string& bike, const char* what) {
    if (Object* o = part.peek())
        return *o;
    // The throw ends buildWheels, so a wheel not yet assigned keeps an empty collider, and
    // wheelWork passes over it.
    throw MissingObject("bike '" + bike + "' has no " + what + " set on its model");
}

} // namespace

// ---- colliders at wake -------------------------------------------------------------------------

void BikeControl::buildWheels() {
    // The bike number must be settled first, because the key of the suspension upgrade is built
    // from it.
    mopo = savedBike(world().prefs()).value_or(0); // a bike out of range rides as bike 0
    int suspension =
        savedIndex(world().prefs(), keys::upgrade(mopo, keys::Upgrade::Suspension), 0, kUpgradeLevels, 0);
    ConnectWheel& c = bikeWheels.wheels;
    wheels[0] = SetWheelComponent(modelPart(c.wheelFront, name(), "front wheel"),
                                  modelPart(c.AxleFront, name(), "front axle"), false,
                                  bikeSetting.maxSteerAngle, 0.0f);
    wheels[1] = SetWheelComponent(modelPart(c.wheelBack, name(), "rear wheel"),
                                  modelPart(c.AxleBack, name(), "rear axle"), true, 0.0f, 0.0f);
    for (WheelComponent& w : wheels) {
        Transform& t = w.collider->transform();
        Vec3 p = t.localPosition();
        // Dropping x puts both colliders on the bike's centre line, even where a wheel model sits
        // slightly to one side.
        t.setLocalPosition({0.0f, p.y, p.z});
        tuneWheelCollider(*w.collider, suspension);
    }
}

// Hangs the collider on a new child of the bike, not on the wheel model: it takes the wheel's
// position but the bike's rotation, so the model's spin never turns it. startPos keeps the axle's
// rest position, from which groundContact and airborne measure the suspension travel.
WheelComponent BikeControl::SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer,
                                              float /*pos_y*/) {
    Object& holder = world().create(wheel.name() + "WheelCollider", &transform());
    holder.transform().setPositionAndRotation(wheel.transform().position(), transform().rotation());
    WheelComponent w;
    w.drive = drive;
    w.wheel = wheel;
    w.axle = axle;
    w.maxSteer = maxSteer;
    w.collider = holder.addComponent<WheelCollider>();
    w.pos_y = holder.transform().localPosition().y;
    w.startPos = axle.transform().localPosition();
    return w;
}

void BikeControl::tuneWheelCollider(WheelCollider& c, int suspensionLevel) {
    const WheelSetting& s = bikeWheels.setting;
    c.suspensionDistance = s.Distance;
    c.suspensionSpring.spring = bikeSetting.springs;
    // Each level adds 1000 to a base of 5000, so level 3 gives a damper of 8000.
    c.suspensionSpring.damper = static_cast<float>(suspensionLevel * 1000 + 5000);
    c.radius = s.Radius;
    c.mass = s.Weight;
    c.forwardFriction.extremumSlip = 0.4f;
    c.forwardFriction.asymptoteSlip = 0.8f;
    c.forwardFriction.asymptoteValue = 0.5f;
    c.forwardFriction.stiffness = bikeSetting.stiffness;
    c.sidewaysFriction.extremumSlip = 0.2f;
    c.sidewaysFriction.asymptoteSlip = 0.5f;
    c.sidewaysFriction.asymptoteValue = 0.75f;
    c.sidewaysFriction.stiffness = bikeSetting.stiffness;
}

// ---- every fixed step --------------------------------------------------------------------------

void BikeControl::wheelWork() {
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        WheelComponent& w = wheels[static_cast<size_t>(i)];
        if (!w.collider)
            continue; // the wake could not build it and said why
        if (w.drive) {
            sum += engineFeedback(w);
            ++count;
        }
        wheelStep(i, w);
    }
    wheelFeedback_ = count >= 2 ? sum / static_cast<float>(count) : sum;
}

// Gives the speed the engine is to follow. In neutral, or braked in gear 1, the throttle stands in
// for the wheel: half throttle in neutral gives exactly idleRPM, and in the braked case half of
// it.
float BikeControl::engineFeedback(const WheelComponent& w) const {
    if (NeutralGear)
        return 2.0f * bikeSetting.idleRPM * accel;
    if (brake && currentGear < 2)
        return accel * bikeSetting.idleRPM;
    return w.collider->rpm();
}

// The order counts: brakesAndSlip updates slip before rearFriction divides by it, and leanFlag
// follows on from the same step's speed. The contact methods only change the local axlePos, which
// is written back once at the end.
void BikeControl::wheelStep(int index, WheelComponent& w) {
    crashSwitch(w);
    brakesAndSlip(index, w);
    if (index == 1)
        rearFriction(w);
    leanFlag();
    spinWheel(w);
    Vec3 axlePos = w.axle->transform().localPosition();
    WheelHit hit;
    bool touching = w.collider->getGroundHit(hit);
    // During a wheelie the front wheel is treated as airborne even if its collider still reaches
    // the ground.
    if (touching && (index == 1 || Wheelie == 0.0f))
        groundContact(index, w, hit, axlePos);
    else
        airborne(index, w, axlePos);
    w.axle->transform().setLocalPosition(axlePos);
}

// From the crash on, the wheel models' own colliders take over for good: a wheel thrown off keeps
// colliding with the road, and the bike no longer stands on wheel colliders it has lost.
void BikeControl::crashSwitch(WheelComponent& w) {
    bool down = crash || riderDown_;
    w.collider->setEnabled(!down);
    if (Collider* own = w.wheel->getComponent<Collider>())
        own->setEnabled(down);
}

void BikeControl::brakesAndSlip(int index, WheelComponent& w) {
    if (brake) {
        // The burnout: the rear model is turned directly, by 40 degrees a step at 4000 rpm, while
        // w.rotation stays untouched. After the brake is released spinWheel goes on from that
        // stored angle.
        if (alko == 0 && index == 1 && !riderDown_)
            w.wheel->transform().rotate(kRight, motorRPM * -0.01f);
        if (accel < 0.0f || index == 1)
            brakingBlock(w);
    } else if (accel >= 0.0f) {
        // Coasting is braked lightly, and any throttle releases the wheel. slip then eases back to
        // 1 by 2% of the gap for each wheel, so twice a step.
        w.collider->brakeTorque = accel == 0.0f ? kCoastBrake : 0.0f;
        slip = lerpf(slip, 1.0f, 0.02f);
        w_rotate = w.rotation;
    } else {
        brakingBlock(w);
    }
}

// Locks one wheel. Gas held against the brake pulls slip towards slipBrake; otherwise slip returns
// to 1, ten times slower while the bike moves faster than 1.
void BikeControl::brakingBlock(WheelComponent& w) {
    if (brake && accel > 0.0f)
        slip = lerpf(slip, bikeSetting.slipBrake, accel * 0.01f);
    else
        slip = lerpf(slip, 1.0f, speed > 1.0f ? 0.002f : 0.02f);
    wantedRPM = 0.0f;
    w.collider->brakeTorque = bikeSetting.brakePower;
    // Going back to the angle kept by the last unbraked step makes the wheel model look locked.
    w.rotation = w_rotate;
    // Added once per braking wheel, so the bike gets this push twice in a step when both brake.
    if (speed > 50.0f)
        myRigidbody->addRelativeForce({0.0f, 0.0f, -0.5f * bikeSetting.brakePower});
}

// More slip means less grip. Wheelspin sets slip to 2; with the gas open and no brake the next
// step eases it twice, to 1.98 and 1.9604, before this division, leaving about half the stiffness.
// slip must never be 0.
void BikeControl::rearFriction(WheelComponent& w) {
    float s = bikeSetting.stiffness / slip;
    w.collider->forwardFriction.stiffness = s;
    w.collider->sidewaysFriction.stiffness = s;
}

void BikeControl::leanFlag() {
    // wheelieGrowth lets the wheelie sink while this is false, so below a speed of 3 the front
    // wheel cannot rise.
    shifting = shift && speed > 3.0f;
    curTorque = shifting ? bikeSetting.shiftPower : bikeSetting.bikePower;
}

void BikeControl::spinWheel(WheelComponent& w) {
    // A wheel thrown off in the crash is a loose part: turning it by hand would teleport its body.
    if (brake || riderDown_)
        return;
    // rpm x 360 / 60 is degrees a second: 60 rpm turns the wheel 360 degrees a second, scaled here
    // to one fixed step.
    w.rotation = normalizeAngle(w.rotation + World::kFixedStep * w.collider->rpm() * 360.0f / 60.0f);
    w.wheel->transform().setLocalRotation(angleAxis(w.rotation, kRight));
}

void BikeControl::groundContact(int index, WheelComponent& w, const WheelHit& hit, Vec3& axlePos) {
    if (!bikeParticles.brakeParticlePrefab.empty())
        wheelParticles(index, w, hit);
    // d is the height of the wheel's centre over the contact point along the bike's up. With d
    // 0.40 and a radius of 0.35 the wheel floats by 0.05, so the axle drops by 0.05, within the
    // travel either side of its rest position.
    float d = glm::dot(w.wheel->transform().position() - hit.point, transform().up());
    float y = axlePos.y - (d - w.collider->radius);
    float travel = bikeWheels.setting.Distance;
    axlePos.y = clampf(y, w.startPos.y - travel, w.startPos.y + travel);
    myRigidbody->angularDrag = crash ? 0.0f : 10.0f;
    // During wheelspin the marks belong to wheelspinOrClear. wheelParticles has already run, so
    // suttaa is this step's value.
    if (suttaa == 0 && hit.collider && !hit.collider->object().compareTag("Grass"))
        setSkidmarks(w, true);
}

void BikeControl::airborne(int index, WheelComponent& w, Vec3& axlePos) {
    if (suttaa == 0)
        setSkidmarks(w, false);
    if (Object* p = Particle[static_cast<size_t>(index)].peek())
        p->requireComponent<ParticleSystem>().emission = false;
    // With no ground to rest on, the axle hangs at the lower end of its travel.
    axlePos.y = w.startPos.y - bikeWheels.setting.Distance;
    // Asks the colliders themselves, so a wheelie with the rear wheel down gets no extra force.
    // With both wheels off the ground each wheel's call adds it.
    if (!wheels[0].collider->isGrounded() && !wheels[1].collider->isGrounded())
        myRigidbody->addForce({0.0f, kDownForce, 0.0f});
}

void BikeControl::setSkidmarks(WheelComponent& w, bool on) {
    if (Component* skid = skidmarksOn(w.collider->object()))
        skid->setEnabled(on);
}

// ---- wheel particles and sounds ----------------------------------------------------------------

Object& BikeControl::wheelParticle(int index, WheelComponent& w) {
    // Made at the wheel's first ground contact and reused from then on; burnoutSmoke looks for the
    // rear one in the same slot.
    Handle<Object>& slot = Particle[static_cast<size_t>(index)];
    if (!slot) {
        // Under the bike's live parts (its child 0), which a pause switches off with the sounds.
        Transform* parent = transform().childCount() > 0 ? &transform().child(0) : &transform();
        Object& p = world().instantiate(bikeParticles.brakeParticlePrefab, w.wheel->transform().position(),
                                        Quat(1, 0, 0, 0), parent);
        p.setName("WheelParticle");
        p.addComponent<AudioSource>();
        slot = p;
    }
    return *slot;
}

void BikeControl::wheelParticles(int index, WheelComponent& w, const WheelHit& hit) {
    Object& p = wheelParticle(index, w);
    ParticleSystem& ps = p.requireComponent<ParticleSystem>();
    AudioSource& sound = p.requireComponent<AudioSource>();
    // Must come before wheelspinOrClear, which would otherwise keep the spin going. With grip 50
    // wheelspinRule sets suttaa below 20, so a spin can start between 10 and 20.
    if (speed < 10.0f && suttaa == 1)
        suttaa = 0;
    wheelspinOrClear(index, w, ps, sound);
    bool rolling = surface(hit, ps, sound);
    groundSoundAndDust(index, hit, rolling, ps, sound);
}

void BikeControl::wheelspinOrClear(int index, WheelComponent& w, ParticleSystem& ps, AudioSource& sound) {
    // Once started, a spin lasts at any speed from 10 up until the gas falls below 0.1. The front
    // wheel only adds sound; smoke, marks and lost grip come from the rear.
    if (accelFwd >= 0.1f && suttaa == 1) {
        sound.setVolume(1.0f);
        playIfQuiet(sound);
        if (index != 1)
            return;
        if (speed > 40.0f)
            currentwheelie->text = kSlipperyText;
        ps.emission = true;
        setSkidmarks(w, true);
        slip = 2.0f;
        return;
    }
    suttaa = 0;
    if (currentwheelie->text == kSlipperyText)
        currentwheelie->text.clear();
}

bool BikeControl::surface(const WheelHit& hit, ParticleSystem& ps, AudioSource& sound) {
    bool rolling = false;
    if (!hit.collider)
        return rolling;
    // There is no early exit, so if several entries match the tag, the last one decides the colour
    // and the result.
    for (const HitGround& g : bikeSetting.hitGround) {
        if (!hit.collider->object().compareTag(g.tag))
            continue;
        if (suttaa == 1)
            sound.setClip(g.brakeSound);
        else if (sound.clip() != g.groundSound && !sound.isPlaying())
            sound.setClip(g.groundSound);
        ps.startColour = g.brakeColor;
        rolling = g.grounded;
    }
    return rolling;
}

// Picks between rolling, skidding and fading out. If none applies, as with the gas open at walking
// pace, smoke and volume stay as they were.
void BikeControl::groundSoundAndDust(int index, const WheelHit& hit, bool rolling, ParticleSystem& ps,
                                     AudioSource& sound) {
    if (rolling && speed > 5.0f && !brake) {
        if (suttaa != 1)
            ps.emission = true;
        sound.setVolume(0.5f);
        playIfQuiet(sound);
    } else if ((brake || std::fabs(hit.sidewaysSlip) > 0.6f) && speed > 1.0f) {
        if (accel < 0.0f || index == 1) {
            playIfQuiet(sound);
            if (suttaa != 1)
                ps.emission = true;
            // The skid grows louder with speed: 0.5 at 30, full from 60 up.
            sound.setVolume(clampf(speed / 60.0f, 0.0f, 1.0f));
        }
    } else if (!(accelFwd > 0.0f)) {
        ps.emission = false;
        sound.setVolume(lerpf(sound.volume(), 0.0f, 10.0f * World::kFixedStep));
    }
}

void BikeControl::playIfQuiet(AudioSource& sound) {
    if (!sound.isPlaying() && sound.clip())
        sound.play();
}

} // namespace ks
