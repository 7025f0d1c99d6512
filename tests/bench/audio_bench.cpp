// Audio: the mixing cost of 32 playing voices through OpenAL Soft, and the per-frame cost of the
// audio system's voice bookkeeping.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

using namespace ks;

namespace {

constexpr int kVoices = 32;

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 32 looping engine notes at spread pitches, a few of them spatial: a busy ride.
void startVoices(World& world) {
    ClipPtr engine = synth::engineLoop("engine", {});
    ClipPtr whistle = synth::whistle("turbo", {.loop = true});
    world.build([&] {
        for (int i = 0; i < kVoices; ++i) {
            auto& source = world.create("voice" + std::to_string(i)).addComponent<AudioSource>();
            source.setClip(i % 4 == 3 ? whistle : engine);
            source.setLoop(true);
            source.setPitch(0.5f + 0.05f * static_cast<float>(i));
            source.setVolume(0.03f);
            source.setSpatial(i % 8 == 0);
            source.play();
        }
    });
}

// Runs real-time frames at 60 per second for `seconds` of wall time.
void runRealTime(World& world, double seconds) {
    auto frame = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    auto end = next + std::chrono::duration<double>(seconds);
    while (next < end) {
        world.frame(1.0f / 60.0f);
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

// OpenAL Soft mixes in its own thread. With no sound card its output-less driver still mixes every
// update and throws the result away, so the process CPU time spent outside the main thread while the
// voices play is the mixer's cost. Reported as a share of one core.
void BM_OpenAlMixer32Voices(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    const double seconds = 3.0;
    double mixerShare = 0.0, processShare = 0.0;
    for (auto _ : state) {
        World world;
        AudioSystem& audio = world.addSystem(makeAudioSystem(false));
        if (audio.deviceName() == "silent") {
            state.SkipWithError("no OpenAL device opened");
            return;
        }
        startVoices(world);
        runRealTime(world, 0.3); // let the device settle
        double wall0 = clockSeconds(CLOCK_MONOTONIC), process0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID),
               main0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        runRealTime(world, seconds);
        double wall = clockSeconds(CLOCK_MONOTONIC) - wall0;
        double process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        double main = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - main0;
        mixerShare = (process - main) / wall * 100.0;
        processShare = process / wall * 100.0;
        state.SetIterationTime(wall);
        state.SetLabel(audio.deviceName() + ", " + std::to_string(audio.deviceVoices()) + " voices");
    }
    state.counters["mixer_cpu_percent"] = mixerShare;
    state.counters["process_cpu_percent"] = processShare;
}
BENCHMARK(BM_OpenAlMixer32Voices)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The main thread's share: advancing 32 voices and handing them to the device, once per frame.
void BM_AudioFrame32Voices(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
    startVoices(world);
    for (auto _ : state)
        world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_AudioFrame32Voices)->Unit(benchmark::kMicrosecond);

} // namespace
