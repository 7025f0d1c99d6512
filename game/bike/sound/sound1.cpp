/*
 * Plays short effects through one shared audio source, so a call can change or end what an earlier
 * call left sounding. An effect method picks a clip and usually hands it to a helper that stops
 * the source first, skips the clip while the source is busy, or layers it on top. The burnout and
 * idle loops instead play the source's own clip and run until something stops the source.
 */
#include "game/bike/sound/sound1.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace ks {

void sound1::describe(Describe<sound1>& d) {
    d.name("sound1")
        .method("soitabuttonpush", &sound1::soitabuttonpush)
        .method("soitaspray", &sound1::soitaspray)
        .method("soitaosto", &sound1::soitaosto)
        .method("soitaalennus", &sound1::soitaalennus)
        .method("soitastart", &sound1::soitastart)
        .method("soitatail", &sound1::soitatail)
        .method("soitarengas", &sound1::soitarengas)
        .method("soitaennatys", &sound1::soitaennatys)
        .method("soitalicence", &sound1::soitalicence)
        .method("soitalicence2", &sound1::soitalicence2)
        .method("soitablowoff", &sound1::soitablowoff)
        .method("soitapaukku", &sound1::soitapaukku)
        .method("soitastomp", &sound1::soitastomp)
        .method("soitakissa", &sound1::soitakissa)
        .method("soitapossu", &sound1::soitapossu)
        .method("soitakumenpoltto", &sound1::soitakumenpoltto)
        .method("lopetakumenpoltto", &sound1::lopetakumenpoltto)
        .method("idlesounds", &sound1::idlesounds);
}

void sound1::soitabuttonpush() {
    playAlone(buttonpush);
}

void sound1::soitaspray() {
    playAlone(spray);
}

void sound1::soitaosto() {
    playAlone(cash);
}

void sound1::soitaalennus() {
    playAlone(moottoriminus);
}

void sound1::soitastart() {
    playAlone(startsound);
}

void sound1::soitatail() {
    playAlone(tail);
}

void sound1::soitarengas() {
    playAlone(rengasalas);
}

void sound1::soitaennatys() {
    playAlone(fanfare(world().random().range(0, 5)));
}

void sound1::soitalicence() {
    playIfSilent(licenceplate);
}

void sound1::soitalicence2() {
    playIfSilent(licenceplate2);
}

void sound1::soitablowoff() {
    // A one-shot is scaled by the source's volume, and playAlone() leaves that volume as it finds
    // it, so it is set to full here.
    source().setVolume(1.0f);
    playAlone(blowoff);
}

void sound1::soitapaukku() {
    // Goes straight to the source, so unlike playOver() it keeps the pitch already set.
    source().playOneShot(explosion);
}

void sound1::soitastomp() {
    playOver(stomp);
}

void sound1::soitakissa() {
    playOneOf(kissa1, kissa2);
}

void sound1::soitapossu() {
    playOneOf(possu1, possu2);
}

void sound1::soitakumenpoltto() {
    AudioSource& s = source();
    // The loop flag lasts beyond this call; lopetakumenpoltto() or the next playAlone() clears it.
    s.setLoop(true);
    s.play();
    s.setPitch(1.0f);
}

void sound1::lopetakumenpoltto() {
    AudioSource& s = source();
    s.setLoop(false);
    s.stop();
}

void sound1::idlesounds() {
    startRoutine(idleAfterWait());
}

const ClipPtr& sound1::fanfare(int draw) const {
    switch (draw) {
    case 1:
        return record2;
    case 2:
        return record;
    case 3:
        return record3;
    // Draws 0 and 4 both land here, so record4 comes up in two cases of five and the others in one
    // each.
    default:
        return record4;
    }
}

AudioSource& sound1::source() const {
    return object().requireComponent<AudioSource>();
}

// The board's usual rule: the new effect cuts off whatever the board was sounding.
void sound1::playAlone(const ClipPtr& clip) {
    AudioSource& s = source();
    // Clears the flag a burnout or idle loop may have left set, then silences the source before
    // the new clip starts.
    s.setLoop(false);
    s.stop();
    s.setPitch(1.0f);
    s.playOneShot(clip);
}

void sound1::playIfSilent(const ClipPtr& clip) {
    // A running burnout or idle loop also counts as playing, so the clip is skipped during one.
    if (!source().isPlaying())
        playAlone(clip);
}

void sound1::playOver(const ClipPtr& clip) {
    AudioSource& s = source();
    s.setPitch(1.0f);
    s.playOneShot(clip);
}

void sound1::playOneOf(const ClipPtr& forOne, const ClipPtr& forZero) {
    // The upper bound is not drawn: the result is 0 or 1.
    int draw = world().random().range(0, 2);
    playOver(draw == 1 ? forOne : forZero);
}

Routine sound1::idleAfterWait() {
    // Nothing cancels this wait, so an effect that stops the board during that second does not
    // keep the loop from starting.
    co_await wait(1.0f);
    AudioSource& s = source();
    s.setLoop(true);
    s.play();
}

} // namespace ks
