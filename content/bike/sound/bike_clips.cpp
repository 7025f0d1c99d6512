/*
 * Makes the sounds of one bike: three engine loops shaped by its voice, and bursts and hisses from
 * fixed recipes that are the same for every bike.
 */
#include "content/bike/sound/bike_clips.h"

#include "content/data/clip_recipe.h"

namespace ks::content {

BikeClips BikeClips::make(const BikeVoice& v) {
    // The engine notes are short loops: the source's pitch carries them up the rev range.
    auto engine = [&](const char* name, float factor, float brightness, float noise) {
        synth::EngineLoop p;
        // The notes keep fixed ratios: a firingHz of 40 gives 40 for idle, 64 for low and 96 for
        // high, each brighter and noisier than the one before.
        p.firingHz = v.firingHz * factor;
        p.harmonics = v.harmonics;
        p.brightness = brightness;
        p.noise = noise;
        p.seconds = 0.5f;
        p.amplitude = 0.7f;
        return synth::engineLoop(name, p);
    };
    BikeClips c;
    c.idle = engine("engineidle", 1.0f, v.brightness * 0.8f, 0.1f);
    c.low = engine("enginelow", 1.6f, v.brightness, 0.15f);
    c.high = engine("enginehigh", 2.4f, v.brightness * 1.2f, 0.2f);
    c.nitro = makeClip("nitro", hiss(600.0f, 0.8f, 0.5f));
    c.gear = makeClip("gearshift", burst(0.12f, 40.0f, 0.6f, 0.6f, 0.6f));
    c.crash = makeClip("lowcrash", burst(0.5f, 9.0f, 0.25f, 0.8f));
    c.skid = makeClip("skid", hiss(1400.0f, 0.7f, 0.4f));
    c.roll = makeClip("roll", burst(0.4f, 0.1f, 0.15f, 0.1f, 0.3f));
    c.grassRoll = makeClip("grassroll", burst(0.4f, 0.1f, 0.4f, 0.05f, 0.3f, 2));
    return c;
}

} // namespace ks::content
