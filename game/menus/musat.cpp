#include "game/menus/musat.h"

#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/core/world.h"

namespace ks {

void musat::describe(Describe<musat>& d) {
    d.name("musat").field("musanumero", &musat::musanumero);
}

// "musa" holds the number to play next; numbers past 2 wrap to 0, which plays the third clip.
void musat::start() {
    PreferenceStore& prefs = world().prefs();
    auto& source = object().requireComponent<AudioSource>();
    if (!prefs.hasKey("musa")) {
        prefs.setInt("musa", 2);
        source.play();
        return;
    }
    int a = prefs.getInt("musa");
    if (a >= 3)
        a = 0;
    musanumero = a;
    prefs.setInt("musa", a + 1);
    source.setClip(clipFor(a));
    source.play();
}

const ClipPtr& musat::clipFor(int number) const {
    if (number == 1)
        return musa1;
    if (number == 2)
        return musa2;
    return musa3;
}

} // namespace ks
