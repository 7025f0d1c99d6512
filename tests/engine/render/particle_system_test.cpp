// Particle simulation: emission over time, lives, gravity, spaces, and repeatability with a fixed seed.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace ks {
namespace {

// Drives a particle system by hand in fixed steps and checks counts, ages and motion. The fixture
// seeds the world's random numbers and sets 20 particles a second, a life of 1 s and a speed of 2,
// which the expected numbers build on. Tests either run() the system for a time or switch emission
// off and call emit() for an exact number. The last one goes through the world's frame loop
// instead, to cover the time scale.
struct Emitter : ::testing::Test {
    World world;
    // Members are initialised in the order they are declared: the object needs the world, and the
    // particle system needs the object.
    Object& object = world.create("exhaust");
    ParticleSystem& smoke = object.addComponent<ParticleSystem>();
    void SetUp() override {
        world.random().seed(7);
        smoke.rate = 20.0f;
        smoke.startLifetime = 1.0f;
        smoke.startSpeed = 2.0f;
    }
    void run(float seconds) {
        // Steps of 0.02 s, 50 to a second. Adding 0.5 rounds to the nearest count, so a product
        // that lands just under a whole number does not lose a step: 1.1 s gives 55.
        for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i)
            smoke.simulate(0.02f);
    }
};

TEST_F(Emitter, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    EXPECT_TRUE(smoke.isPlaying()) << "plays on awake";
    run(0.5f);
    EXPECT_EQ(smoke.particleCount(), 10);
    run(2.0f);
    EXPECT_NEAR(smoke.particleCount(), 20, 1) << "one second of particles alive at a time";
    for (const Particle& p : smoke.particles())
        EXPECT_LT(p.age, p.lifetime);
}

TEST_F(Emitter, StopEndsEmissionAndLiveParticlesFinish) {
    run(0.5f);
    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.isAlive());
    // Longer than the 1 s life, so even a particle emitted just before stop() is gone.
    run(1.1f);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isAlive());
    smoke.play();
    smoke.emission = false;
    run(0.5f);
    EXPECT_EQ(smoke.particleCount(), 0) << "emission off: playing emits nothing";
}

TEST_F(Emitter, ANonLoopingSystemStopsAfterOneCycle) {
    smoke.looping = false;
    smoke.duration = 0.5f;
    run(0.6f);
    EXPECT_FALSE(smoke.isPlaying());
    // The rate of 20 over a cycle of 0.5 s gives 10. None has reached its 1 s life yet, so the
    // count shows that emission ended with the cycle.
    EXPECT_EQ(smoke.particleCount(), 10);
}

TEST_F(Emitter, EmitBurstsRespectTheCap) {
    smoke.emission = false;
    smoke.maxParticles = 5;
    // emit() works although emission is off, but it stops at the cap: 12 are asked for and 5
    // exist.
    smoke.emit(12);
    EXPECT_EQ(smoke.particleCount(), 5);
    smoke.clear();
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST_F(Emitter, SpeedSpreadAndGravity) {
    smoke.spreadAngle = 0.0f;
    smoke.emission = false;
    smoke.gravity = 1.0f;
    smoke.emit(1);
    EXPECT_EQ(smoke.particles()[0].velocity, Vec3(0, 0, 2)) << "along +z without spread";
    // Half of the 1 s life, so the particle is still there to be looked at.
    smoke.simulate(0.5f);
    EXPECT_NEAR(smoke.particles()[0].velocity.y, -9.81f * 0.5f, 1e-4f);
    EXPECT_LT(smoke.particles()[0].colour.a, 1.0f) << "fades over its life";

    smoke.clear();
    smoke.gravity = 0.0f;
    smoke.spreadAngle = 30.0f;
    smoke.emit(200);
    for (const Particle& p : smoke.particles()) {
        // For a unit vector, z is the cosine of its angle to +z, the emitter's forward axis.
        float angle = glm::degrees(std::acos(glm::normalize(p.velocity).z));
        ASSERT_LE(angle, 30.0f + 1e-3f);
        ASSERT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
}

TEST_F(Emitter, LocalParticlesMoveWithTheEmitterWorldOnesStayBehind) {
    smoke.emission = false;
    smoke.spreadAngle = 0.0f;
    smoke.startSpeed = 0.0f;
    object.transform().setPosition(Vec3(5, 0, 0));
    smoke.emit(1);
    object.transform().setPosition(Vec3(9, 0, 0));
    // A local particle keeps its position relative to the emitter, so the matrix carries it along
    // from 5 to 9.
    EXPECT_NEAR((smoke.simulationToWorld() * Vec4(smoke.particles()[0].position, 1)).x, 9.0f, 1e-5f);

    smoke.clear();
    smoke.space = SimulationSpace::World;
    object.transform().setEulerAngles(Vec3(0, 90, 0));
    smoke.startSpeed = 1.0f;
    smoke.emit(1);
    object.transform().setPosition(Vec3(20, 0, 0));
    // Emitted with the object at 9 and stored in world space, so moving the object to 20 leaves it
    // there.
    EXPECT_NEAR(smoke.particles()[0].position.x, 9.0f, 1e-5f);
    EXPECT_NEAR(smoke.particles()[0].velocity.x, 1.0f, 1e-5f) << "emitted along the turned +z";
}

TEST_F(Emitter, TheSameSeedGivesTheSameParticles) {
    auto sample = [&] {
        // Seed, particles and playback are all set back, so that both runs start alike.
        world.random().seed(42);
        smoke.clear();
        smoke.play();
        run(0.7f);
        // The lambda returns by value, so the first list is a copy that the second run cannot
        // overwrite.
        return smoke.particles();
    };
    auto a = sample(), b = sample();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(Emitter, TheFrameLoopSimulatesInScaledTime) {
    world.frame(0.1f);
    // 0.1 s at 20 a second makes 2 particles.
    EXPECT_EQ(smoke.particleCount(), 2);
    world.setTimeScale(0.0f);
    world.frame(0.1f);
    EXPECT_EQ(smoke.particleCount(), 2) << "a paused game freezes its particles";
}

} // namespace
} // namespace ks
