/*
 * Turns recipes into clips and offers short ways to write the recipes. The helpers each fill one
 * synth parameter struct, which converts to the variant on return; makeClip later hands it to the
 * generator for that struct.
 */
#include "content/data/clip_recipe.h"

namespace ks::content {

ClipPtr makeClip(std::string name, const ClipRecipe& recipe) {
    // One overload per alternative of ClipRecipe: a new alternative without its own overload here
    // stops std::visit from compiling.
    struct Maker {
        // Refers to makeClip's own copy of the name; a visit runs one overload, so it is moved
        // from once.
        std::string& name;
        ClipPtr operator()(const synth::EngineLoop& p) { return synth::engineLoop(std::move(name), p); }
        ClipPtr operator()(const synth::Beep& p) { return synth::beep(std::move(name), p); }
        ClipPtr operator()(const synth::NoiseBurst& p) { return synth::noiseBurst(std::move(name), p); }
        ClipPtr operator()(const synth::Whistle& p) { return synth::whistle(std::move(name), p); }
    };
    return std::visit(Maker{name}, recipe);
}

ClipRecipe tone(float hz, float seconds, float amplitude) {
    synth::Beep p;
    p.hz = hz;
    p.seconds = seconds;
    p.amplitude = amplitude;
    return p;
}

ClipRecipe burst(float seconds, float decay, float brightness, float thump, float amplitude,
                 std::uint32_t seed) {
    synth::NoiseBurst p;
    p.seconds = seconds;
    p.decay = decay;
    // The brightness argument lands in the field called tone.
    p.tone = brightness;
    p.thump = thump;
    p.amplitude = amplitude;
    p.seed = seed;
    return p;
}

ClipRecipe slide(float startHz, float endHz, float seconds, float noise, float amplitude) {
    synth::Whistle p;
    p.startHz = startHz;
    p.endHz = endHz;
    p.seconds = seconds;
    p.noise = noise;
    p.amplitude = amplitude;
    return p;
}

ClipRecipe hiss(float hz, float noise, float amplitude) {
    synth::Whistle p;
    // Only the start pitch is set; endHz keeps the struct's default.
    p.startHz = hz;
    p.seconds = 0.5f;
    p.noise = noise;
    p.loop = true;
    p.amplitude = amplitude;
    return p;
}

} // namespace ks::content
