/*
 * Switches all sound through the listener's volume and remembers the choice in the saved game.
 * Start and the button share apply, which keeps the field, the volume and the label in step.
 */
#include "game/menus/mutesound.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/preferences.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace ks {

void mutesound::describe(Describe<mutesound>& d) {
    d.name("mutesound")
        .field("muteison", &mutesound::muteison)
        .method("changevoice", &mutesound::changevoice);
}

// Unmuted, the start leaves the label's scene text and the volume as they are.
void mutesound::start() {
    if (world().prefs().getInt("ismuted") == 1)
        apply(1);
}

void mutesound::changevoice() {
    apply(muteison != 0 ? 0 : 1);
    // Has to follow apply, which has just put the new state into the field saved here.
    world().prefs().setInt("ismuted", muteison);
}

void mutesound::apply(int muted) {
    muteison = muted;
    AudioListener::setVolume(world(), muted == 1 ? 0.0f : 1.0f);
    transform().child(0).object().requireComponent<Text>().text = muted == 1 ? "Mute: On" : "Mute: Off";
}

} // namespace ks
