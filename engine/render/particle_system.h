#pragma once
// ParticleSystem: emits small camera-facing sprites from its object (exhaust, dust, sparks),
// simulated on the CPU every frame in scaled time with the world's random generator.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace ks {

/// Where particles live once emitted: moving with the emitter (Local) or left behind (World).
enum class SimulationSpace { Local, World };

/// One live particle; position and velocity in the system's simulation space.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    Vec4 colour{1, 1, 1, 1};
    float size = 1.0f;
    /// Seconds lived and seconds it will live.
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Component {
public:
    KS_COMPONENT(ParticleSystem)
    bool playOnAwake = true;
    /// Emits again after each `duration` while playing; else stops emitting after one.
    bool looping = true;
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    /// Emission on or off (a playing system with emission off only ages its particles).
    bool emission = true;
    /// Particles per second while emitting.
    float rate = 10.0f;
    Vec4 startColour{1, 1, 1, 1};
    /// Seconds a new particle lives.
    float startLifetime = 5.0f;
    /// Metres per second along the emitter's +z, spread inside a cone.
    float startSpeed = 5.0f;
    /// Side of a particle's square, metres.
    float startSize = 1.0f;
    /// Multiplies the world's 9.81 m/s² pull downwards.
    float gravity = 0.0f;
    /// Half-angle of the emission cone, degrees.
    float spreadAngle = 25.0f;
    /// Alpha fades to 0 over a particle's life.
    bool fadeOut = true;
    SimulationSpace space = SimulationSpace::Local;
    /// Emission pauses while this many are alive.
    int maxParticles = 1000;
    /// Drawn with this (Unlit, blended); nullptr uses plain additive white.
    std::shared_ptr<Material> material;

    void awake() override;
    void update() override;

    /// Starts (or restarts) emitting.
    void play();
    /// Stops emitting; live particles finish their lives.
    void stop();
    /// Removes every live particle.
    void clear();
    /// Sets the emission rate, particles per second (negative counts as 0).
    void setRate(float perSecond) { rate = perSecond > 0.0f ? perSecond : 0.0f; }
    /// Emits `count` particles at once.
    void emit(int count);
    /// Emitting (between play and stop, or until a non-looping cycle ends).
    bool isPlaying() const { return playing_; }
    /// Playing or with particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles; valid until the next simulate.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances `seconds`: ages and moves particles, then emits.
    void simulate(float seconds);
    /// Simulation space to world space.
    Mat4 simulationToWorld() const;

private:
    void age(float seconds);
    void emitOverTime(float seconds);
    Particle spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float pending_ = 0.0f;
};

} // namespace ks
