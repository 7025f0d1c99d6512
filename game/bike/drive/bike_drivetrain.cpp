// The bike's drivetrain: gearbox, engine speed, motor torque, the forward pushes, nitro and the
// engine sound.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/drive/bike_math.h"
#include "game/bike/drive/drive_rules.h"

namespace ks {

namespace {

// Brake torque put on a driven wheel that has reached its speed limit, where merely cutting the
// motor would let it roll on.
constexpr float kTopSpeedBrake = 2000.0f;

// Moves the volume by a fraction of the remaining gap per call, so the fade slows near its end:
// from 1 towards 0 with factor 0.2 it goes 0.8, 0.64, 0.512.
void volumeTowards(AudioSource& s, float target, float factor) {
    s.setVolume(lerpf(s.volume(), target, factor));
}

} // namespace

// ---- gearbox -----------------------------------------------------------------------------------

void BikeControl::ShiftUp() {
    float t = world().timeSinceSceneLoad();
    // Refused calls change nothing and make no sound. With six ratios the top gear is 5; an empty
    // list is refused as well.
    if (t < shiftDelay || currentGear >= gearCount() - 1)
        return;
    bikeSounds.switchGear->play();
    // Neutral is gear 0 with NeutralGear set. A manual box therefore needs two presses from
    // reverse, first to neutral and then to first gear, while an automatic goes from 0 straight to
    // 1.
    if (bikeSetting.automaticGear || currentGear != 0) {
        ++currentGear;
    } else if (NeutralGear) {
        currentGear = 1;
        NeutralGear = false;
    } else {
        NeutralGear = true; // reverse to neutral
    }
    // Blocks another shift for 0.5 s, against 0.1 s after a downshift, so gears can be dropped
    // faster than they are raised.
    shiftDelay = t + 0.5f;
    shiftTime = 0.5f;
}

void BikeControl::ShiftDown() {
    float t = world().timeSinceSceneLoad();
    // Gear 0 is refused only when already in reverse; from neutral one more step down is still
    // possible.
    if (t < shiftDelay || (currentGear <= 0 && !NeutralGear))
        return;
    bikeSounds.switchGear->play();
    if (bikeSetting.automaticGear) {
        --currentGear;
    } else if (currentGear == 0) {
        NeutralGear = false; // neutral to reverse
    } else if (currentGear == 1) {
        if (!NeutralGear) {
            currentGear = 0;
            NeutralGear = true;
        }
    } else {
        --currentGear;
    }
    shiftTime = 0.5f;
    shiftDelay = t + 0.1f;
}

void BikeControl::changegearnow() {
    // Only this button insists on released gas; ShiftUp itself does not check it. The hint borrows
    // the wheelie text.
    if (accelFwd == 1.0f) {
        currentwheelie->text = "Release Gas before change gear!";
        return;
    }
    if (currentGear < gearCount() - 1) {
        ShiftUp();
        // Using the button costs a high wheelie some height: 12 drops to 7, while 10 or less is
        // kept.
        if (Wheelie > 10.0f)
            Wheelie -= 5.0f;
    }
    checkgears();
}

void BikeControl::checkgears() {
    if (currentGear + 1 == gearCount())
        world().require("plusgear").transform().setPosition(kOffScreen);
}

void BikeControl::alko1() {
    // With two ratios there is only reverse and first, so the button would have nothing to offer.
    if (ismanual == 1 && gearCount() > 2)
        world()
            .require("plusgear")
            .transform()
            .setPosition(world().require("brakepoint2").transform().position());
}

void BikeControl::automaticGearbox() {
    if (!bikeSetting.automaticGear)
        return;
    // Reverse is engaged only near standstill, below 1, and left only below 5. Revs alone never
    // take the box below first gear, and upshifts need speed above 10 so that revving on the spot
    // does not climb the gears.
    if (currentGear == 1 && accel < 0.0f) {
        if (speed < 1.0f)
            ShiftDown();
    } else if (currentGear == 0 && accel > 0.0f) {
        if (speed < 5.0f)
            ShiftUp();
    } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0.0f && speed > 10.0f && !brake) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

float BikeControl::ratio(int gear) const {
    // A gear outside the list yields ratio 0, hence no torque, instead of reading past the vector.
    if (gear < 0 || gear >= gearCount()) {
        log::warn("bike '{}' has no gear {}", name(), gear);
        return 0.0f;
    }
    return bikeSetting.gears[static_cast<size_t>(gear)];
}

// ---- engine speed and torque -------------------------------------------------------------------

void BikeControl::wantedEngineSpeed() {
    // Settles at 5500 times accel: full gas gives 550, then 1045, climbing towards 5500. Without
    // input it loses a tenth per step.
    wantedRPM = 550.0f * accel + 0.9f * wantedRPM;
}

void BikeControl::engineSpeed() {
    float idle = bikeSetting.idleRPM;
    if (alko != 0) {
        // Each step takes 5 percent of the wheel-driven revs, which smooths jumps: 1000 with a
        // wheel value of 2000 becomes 1050. The absolute value is needed because the reverse ratio
        // is negative.
        motorRPM = capRevs(0.95f * motorRPM + 0.05f * std::fabs(wheelFeedback_ * ratio(currentGear)));
    } else if (brake || accelBack == -1.0f) {
        // Before the start the revs are lifted to idle first and then follow the wheel through
        // first gear's ratio, whatever gear is engaged.
        if (motorRPM < idle)
            motorRPM = idle;
        else
            motorRPM = capRevs(0.95f * motorRPM + 0.05f * std::fabs(wheelFeedback_ * ratio(1)));
        tyreHeating();
    } else {
        motorRPM = idle;
    }
}

void BikeControl::motorTorque() {
    // The sign comes from the ratio, so reverse drives backwards. With curTorque 100, ratio 9 and
    // an efficiency of 0.8 the result is 720.
    float torque = curTorque * ratio(currentGear) *
                   efficiencyTable[static_cast<size_t>(
                       efficiencyBand(motorRPM, efficiencyTableStep, efficiencyTable.size()))];
    for (WheelComponent& w : wheels) {
        if (!w.collider)
            continue;
        WheelCollider& c = *w.collider;
        if (w.drive)
            driveWheel(c, torque);
        // Steering gets weaker with speed. With maxSteerAngle 30 it is full up to speed 30 and
        // halved at 60; the lower bound of 1 also prevents a division by zero at rest.
        c.steerAngle =
            steer * w.maxSteer / clampf(speed / bikeSetting.maxSteerAngle, 1.0f, bikeSetting.maxSteerAngle);
    }
}

void BikeControl::driveWheel(WheelCollider& c, float torque) {
    bool belowTop = (speed < bikeSetting.LimitForwardSpeed && currentGear > 0) ||
                    (speed < bikeSetting.LimitBackwardSpeed && currentGear == 0);
    // A wheel already turning faster than wantedRPM gets no torque, which makes that value the
    // governor of wheel speed.
    if (std::fabs(c.rpm()) > std::fabs(wantedRPM) || brake || accel == 0.0f || NeutralGear) {
        c.motorTorque = 0.0f;
    } else if (belowTop) {
        // Carrying over 0.9 of the last torque builds it up step by step: a steady 720 gives 720,
        // then 1368, approaching 7200. Any cut to zero restarts the build-up.
        c.motorTorque = torque + 0.9f * c.motorTorque;
    } else {
        c.motorTorque = 0.0f;
        c.brakeTorque = kTopSpeedBrake;
    }
}

// ---- pushes and nitro --------------------------------------------------------------------------

void BikeControl::nitroStep() {
    if (nos != 1.0f) {
        if (bikeSounds.nitro->isPlaying())
            bikeSounds.nitro->stop();
        bikeParticles.shiftParticle2->object().setActive(false);
        return;
    }
    // The counter is kept when nos is released, so a later use continues with what is left.
    noslaskuri += 1.0f;
    if (noslaskuri > nosmaara)
        nos = 0.0f; // this step's push still acts
    world().require("nitrobutton").transform().setPosition(kOffScreen);
    AudioSource& sound = *bikeSounds.nitro;
    sound.setVolume(1.0f);
    float force = nossuutin * (mopo == kStrongNitroBike ? 11000.0f : 8000.0f);
    myRigidbody->addRelativeForce({0.0f, 0.0f, force});
    playIfQuiet(sound);
    bikeParticles.shiftParticle2->object().setActive(true);
}

void BikeControl::forwardPush() {
    float push = suttaa == 1 ? 9000.0f : 13000.0f;
    float limit = bikeSetting.LimitForwardSpeed;
    bool rolling = speed > 1.0f && accelBack == 0.0f;
    // Two equal pushes can add up. With limit 220 and nospotku 2, nitro gives both below 215, one
    // up to 240 and none beyond. Without nitro the first also needs full gas; the second does not.
    bool first = nos != 0.0f ? rolling && speed < limit + static_cast<float>(10 * nospotku)
                             : rolling && speed < limit - 5.0f && accelFwd == 1.0f;
    if (first)
        myRigidbody->addRelativeForce({0.0f, 0.0f, push});
    if (rolling && speed < limit - 5.0f)
        myRigidbody->addRelativeForce({0.0f, 0.0f, push});
}

// ---- engine sound ------------------------------------------------------------------------------

void BikeControl::engineSound() {
    const BikeSetting& s = bikeSetting;
    if (mopo != kFixedPitchBike)
        Pitch = clampf((motorRPM - s.idleRPM) / (s.shiftUpRPM - s.idleRPM) + 1.2f, 1.0f, 10.0f) *
                pitchFactor(mopo);
    shiftTime = moveTowards(shiftTime, 0.0f, 0.1f);
    AudioSource& idle = *bikeSounds.IdleEngine;
    if (mopo == kFixedPitchBike) {
        idle.setVolume(speed * 0.005f + 0.2f);
        return;
    }
    AudioSource& low = *bikeSounds.LowEngine;
    AudioSource& high = *bikeSounds.HighEngine;
    if (Pitch != 1.0f && currentGear != 0) {
        // The idle sound fades as pitch rises; above 1.8 its target falls below zero.
        volumeTowards(idle, 1.8f - Pitch, 0.1f);
        // The high sound takes over on gas or rising pitch, but not until shiftTime has run down,
        // so each gear change briefly falls back to the low sound.
        bool revvingUp = (Pitch > PitchDelay || accel > 0.0f) && shiftTime == 0.0f;
        volumeTowards(low, revvingUp ? 0.0f : 1.0f, 0.2f);
        volumeTowards(high, revvingUp ? 1.0f : 0.0f, 0.2f);
        high.setPitch(Pitch);
        low.setPitch(Pitch);
        PitchDelay = Pitch;
    } else {
        volumeTowards(idle, 1.0f, 0.1f);
        volumeTowards(low, 0.5f, 0.1f);
        volumeTowards(high, 0.0f, 0.1f);
    }
}

} // namespace ks
