/*
 * Turns the bike's throttle into a step count, laskuri, from which the whistle's pitch and volume
 * and the needle's angle follow. start() either removes the gauge and this object or sets toimii
 * and begins a delayed look-up that sets ready. fixedUpdate() works only while both are 1, and it
 * updates the count before the sound and needle read it. After a respawn, resettt() holds that
 * work back until the bike has been looked up again.
 */
#include "game/bike/sound/turbosound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/sound/sound1.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"

namespace ks {

void turbosound::describe(Describe<turbosound>& d) {
    d.name("turbosound")
        .field("moponumero", &turbosound::moponumero)
        .field("toimii", &turbosound::toimii)
        .field("pitch", &turbosound::pitch)
        .field("volume", &turbosound::volume)
        .field("laskuri", &turbosound::laskuri)
        .field("ready", &turbosound::ready)
        .method("findparts", &turbosound::findparts)
        .method("resettt", &turbosound::resettt);
}

void turbosound::start() {
    moponumero = world().prefs().getInt("mopo");
    if (fittedTurbo() < 2) {
        removeTurbo();
        return;
    }
    startWhistle();
}

void turbosound::fixedUpdate() {
    if (toimii != 1 || ready != 1)
        return;
    // A bike removed by the respawn leaves the spool where it was until the next look-up.
    guarded([&] { spool(); });
    // These two stay outside the guard, so sound and needle keep showing the last count while the
    // bike is gone.
    whistle();
    needle();
}

void turbosound::findparts() {
    startRoutine(lookUpBike());
}

void turbosound::resettt() {
    ready = 0;
    findparts();
}

float turbosound::needleAngle(int spool) {
    // Each count turns the needle 2.5 degrees: 0 gives 30, 40 gives -70 and 97 gives -212.5. From
    // 98 on the result is -215 or lower, so the needle rests at -216.
    float angle = 30.0f - 2.5f * static_cast<float>(spool);
    return angle > -215.0f ? angle : -216.0f;
}

int turbosound::fittedTurbo() const {
    // A bike or a turbo variant out of range rides without turbo.
    std::optional<int> bike = savedBike(world().prefs());
    if (!bike)
        return 0;
    return savedVariant(world().prefs(), *bike, kTurboSlot).value_or(0);
}

void turbosound::removeTurbo() {
    if (Object* gauge = world().find("boostmittari"))
        world().destroy(*gauge);
    world().destroy(object());
}

void turbosound::startWhistle() {
    object().requireComponent<AudioSource>().play();
    toimii = 1;
    turboneedle = world().find("boostneedle");
    sound3 = world().find("sound1");
    findparts();
}

Routine turbosound::lookUpBike() {
    co_await wait(1.0f);
    kaasupolin = world().find("mopo");
    ready = 1;
}

void turbosound::spool() {
    const BikeControl& bike = kaasupolin->requireComponent<BikeControl>();
    if (bike.accelFwd > 0.0f && bike.motorRPM > 10.0f) {
        if (laskuri <= kFullSpool - 1)
            ++laskuri;
        return;
    }
    // A count of 0 or 1 ends silently, so a brief touch of gas makes no blow-off. The reset below
    // keeps the sound from repeating on every step without gas.
    if (laskuri >= 2)
        sound3->requireComponent<sound1>().soitablowoff();
    laskuri = 0;
}

void turbosound::whistle() {
    float spool = static_cast<float>(laskuri);
    // Over counts 0 to 100 the pitch rises from 0.5 to 1.0 and the volume from 0.2 to 0.8.
    pitch = 0.5f + 0.005f * spool;
    volume = 0.2f + 0.006f * spool;
    AudioSource& source = object().requireComponent<AudioSource>();
    source.setPitch(pitch);
    source.setVolume(volume);
}

void turbosound::needle() {
    turboneedle->transform().setLocalEulerAngles({0.0f, 0.0f, needleAngle(laskuri)});
}

} // namespace ks
