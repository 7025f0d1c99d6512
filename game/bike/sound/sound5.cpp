/*
 * Layers its clip over what the source already sounds, since a one-shot does not stop earlier
 * ones.
 */
#include "game/bike/sound/sound5.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace ks {

void sound5::describe(Describe<sound5>& d) {
    d.name("sound5").method("soitafire", &sound5::soitafire);
}

void sound5::soitafire() {
    object().requireComponent<AudioSource>().playOneShot(fire);
}

} // namespace ks
