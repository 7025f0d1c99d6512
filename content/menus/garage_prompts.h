#pragma once
// The garage's small menus: the daily bonus with its social pop-up, the rating prompt, the mute
// button, the one-time hint with its pulsing button, and the background music.
#include "content/garage/garage_ui.h"
#include "engine/core/world.h"

namespace ks::content {

/// Registers the social pop-up's template (once per run).
void registerSocialPopup(World& world);
/// The daily bonus, made early so its start runs before the start hooks that read its day count.
void buildDailyBonus(World& world);
/// The rating prompt and the hint on the garage's `canvas`, and the music.
void buildGaragePrompts(World& world, Transform& canvas);
/// The mute toggle on `panel`; its caption is the label the toggle writes.
void buildMuteButton(World& world, Transform& panel, UiPlace at);

} // namespace ks::content
