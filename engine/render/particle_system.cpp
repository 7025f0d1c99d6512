/*
 * Runs a particle emitter on the CPU. Each update passes the world's delta time to simulate, which
 * first ages and moves the live particles and then emits new ones. Playing, cycle time and a
 * fractional count of due particles carry over between steps, and both timed and direct emission
 * go through emit, which enforces maxParticles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void ParticleSystem::awake() {
    if (playOnAwake)
        play();
}

void ParticleSystem::update() {
    simulate(world().deltaTime());
}

void ParticleSystem::play() {
    playing_ = true;
    // Live particles stay; a restart resets just the cycle and the fractional carry.
    cycleTime_ = 0.0f;
    pending_ = 0.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
    pending_ = 0.0f;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back(spawn());
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0.0f)
        return;
    // Ageing comes first, so particles born in this step keep age 0 and their start position until
    // the next one.
    age(seconds);
    emitOverTime(seconds);
}

Mat4 ParticleSystem::simulationToWorld() const {
    return space == SimulationSpace::Local ? transform().localToWorld() : Mat4(1.0f);
}

void ParticleSystem::age(float seconds) {
    Vec3 pull(0, -9.81f * gravity, 0);
    // Local particles store velocity in the emitter's frame, so the pull is turned into it;
    // otherwise tilting the emitter would tilt gravity.
    if (space == SimulationSpace::Local)
        pull = transform().inverseTransformDirection(pull);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += pull * seconds;
        // Uses the velocity already updated in this step.
        p.position += p.velocity * seconds;
        if (fadeOut)
            p.colour.a = startColour.a * std::max(1.0f - p.age / p.lifetime, 0.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emitOverTime(float seconds) {
    if (!playing_)
        return;
    cycleTime_ += seconds;
    // A cycle that ends within this step still emits for the part of the step before its end.
    bool ended = !looping && cycleTime_ >= duration;
    // With duration 5, a step of 0.3 from 4.9 overshoots by 0.2, so emission runs for 0.1 seconds.
    float active = ended ? std::max(seconds - (cycleTime_ - duration), 0.0f) : seconds;
    if (looping && duration > 0.0f)
        cycleTime_ = std::fmod(cycleTime_, duration);
    if (emission && rate > 0.0f) {
        // At rate 10 a step of 0.25 makes 2.5 due: two are emitted and 0.5 waits.
        pending_ += rate * active;
        // A little slack so rounding of rate x step never drops a due particle.
        int whole = static_cast<int>(std::floor(pending_ + 1e-4f));
        // Taken off before emit, so particles refused at maxParticles are not made up later.
        pending_ -= static_cast<float>(whole);
        emit(whole);
    }
    if (ended)
        stop();
}

Particle ParticleSystem::spawn() {
    Random& random = world().random();
    // A direction inside the cone about +z: a uniform turn around it and a tilt up to the spread.
    float tilt = glm::radians(random.range(0.0f, std::clamp(spreadAngle, 0.0f, 180.0f)));
    float turn = glm::radians(random.range(0.0f, 360.0f));
    // Unit length, so startSpeed is the actual speed; a tilt of 0 gives (0, 0, 1).
    Vec3 dir(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
    Particle p;
    p.velocity = dir * startSpeed;
    p.colour = startColour;
    p.size = startSize;
    // The floor keeps the fade in age from dividing by zero.
    p.lifetime = std::max(startLifetime, 0.001f);
    // World particles take the emitter's pose once, at birth; local ones start at the origin and
    // get it through simulationToWorld.
    if (space == SimulationSpace::World) {
        p.position = transform().position();
        p.velocity = transform().transformDirection(p.velocity);
    }
    return p;
}

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.name("ParticleSystem")
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("looping", &ParticleSystem::looping)
        .field("duration", &ParticleSystem::duration)
        .field("emission", &ParticleSystem::emission)
        .field("rate", &ParticleSystem::rate)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("gravity", &ParticleSystem::gravity)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear)
        .method("setRate", &ParticleSystem::setRate);
}

} // namespace ks
