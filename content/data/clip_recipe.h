#pragma once
// A synthesised clip described by its recipe, so the sound tables stay data.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/audio/synth.h"

namespace ks::content {

using ClipRecipe = std::variant<synth::EngineLoop, synth::Beep, synth::NoiseBurst, synth::Whistle>;

/// The clip a recipe makes.
ClipPtr makeClip(std::string name, const ClipRecipe& recipe);

/// A plain tone.
ClipRecipe tone(float hz, float seconds, float amplitude = 0.5f);
/// A fading noise burst with a share of low thump.
ClipRecipe burst(float seconds, float decay, float brightness, float thump, float amplitude = 0.9f,
                 std::uint32_t seed = 1);
/// A whistle sliding from one pitch to another and fading.
ClipRecipe slide(float startHz, float endHz, float seconds, float noise, float amplitude = 0.6f);
/// A steady whistle or hiss that loops seamlessly.
ClipRecipe hiss(float hz, float noise, float amplitude);

} // namespace ks::content
