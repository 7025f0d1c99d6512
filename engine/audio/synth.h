#pragma once
// Sound synthesis: clips made from a few parameters, so the game has engine notes, beeps, crashes,
// whistles and music without recorded files. Every clip is mono at kSynthRate (music: stereo), its
// peak at the given amplitude, and starts and ends without a click. Parameters out of range are
// logged and clamped; the same parameters always give the same samples.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ks::synth {

/// Sample rate of every made clip, Hz.
inline constexpr int kSynthRate = 44100;

/// An engine note: harmonics of the firing frequency with some noise, pulsing with each firing.
struct EngineLoop {
    /// Firing frequency, Hz (5..2000); the clip's own pitch, before the source's pitch.
    float firingHz = 45.0f;
    /// Harmonics above the fundamental and how fast they fade (0..1; higher is brighter).
    int harmonics = 10;
    float brightness = 0.7f;
    /// Share of noise, 0..1.
    float noise = 0.15f;
    /// About how long one pass is, seconds (0.05..10): a whole number of firings, so it loops seamlessly.
    float seconds = 1.0f;
    float amplitude = 0.8f;
    std::uint32_t seed = 1;
};
ClipPtr engineLoop(std::string name, const EngineLoop& p = {});

/// A plain tone with soft edges (menu clicks, purchases).
struct Beep {
    float hz = 880.0f;
    float seconds = 0.12f;
    float amplitude = 0.5f;
};
ClipPtr beep(std::string name, const Beep& p = {});

/// A fading burst of noise with a low thump (crashes, explosions, backfires, sprays).
struct NoiseBurst {
    float seconds = 0.8f;
    /// How fast it fades, per second (0.1..100).
    float decay = 6.0f;
    /// Brightness of the noise, 0..1 (0 dull, 1 white).
    float tone = 0.3f;
    /// Share of the low thump, 0..1.
    float thump = 0.5f;
    float amplitude = 0.9f;
    std::uint32_t seed = 1;
};
ClipPtr noiseBurst(std::string name, const NoiseBurst& p = {});

/// A whistle: with `loop` a steady, seamlessly looping one at `startHz` (a spooling turbo),
/// otherwise one that slides from `startHz` to `endHz` and fades with a hiss (a blow-off).
struct Whistle {
    float startHz = 2800.0f;
    float endHz = 900.0f;
    float seconds = 0.6f;
    /// Share of hiss, 0..1.
    float noise = 0.3f;
    bool loop = false;
    float amplitude = 0.6f;
    std::uint32_t seed = 1;
};
ClipPtr whistle(std::string name, const Whistle& p = {});

/// A stereo music loop of bass, arpeggio and hats over four chords; `seed` picks the progression.
struct MusicLoop {
    float bpm = 120.0f;
    /// Bars of four beats (1..64).
    int bars = 8;
    /// The key's root, Hz (40..440).
    float rootHz = 110.0f;
    float amplitude = 0.5f;
    std::uint32_t seed = 1;
};
ClipPtr musicLoop(std::string name, const MusicLoop& p = {});

} // namespace ks::synth
