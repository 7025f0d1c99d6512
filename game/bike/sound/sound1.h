#pragma once
// The sound board: one operation per short effect of the game, each played on the board's own audio
// source by a fixed rule (most cut off whatever the board was sounding).
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ks {

class AudioSource;

class sound1 : public Component {
public:
    KS_COMPONENT(sound1)

    // Clips set in the scene.
    ClipPtr startsound;
    ClipPtr record;
    ClipPtr record2;
    ClipPtr record3;
    ClipPtr record4;
    ClipPtr blowoff;
    ClipPtr rengasalas;
    ClipPtr moottoriminus;
    ClipPtr cash;
    ClipPtr licenceplate;
    ClipPtr licenceplate2;
    ClipPtr explosion;
    ClipPtr tail;
    ClipPtr spray;
    ClipPtr buttonpush;
    ClipPtr kissa1;
    ClipPtr kissa2;
    ClipPtr possu1;
    ClipPtr possu2;
    ClipPtr stomp;

    void soitabuttonpush();
    void soitaspray();
    void soitaosto();
    void soitaalennus();
    void soitastart();
    void soitatail();
    void soitarengas();
    /// One of the four record fanfares, drawn at random.
    void soitaennatys();
    /// These two play only over a silent board, so a call every step never restarts the sound.
    void soitalicence();
    void soitalicence2();
    void soitablowoff();
    /// These four play over whatever sounds.
    void soitapaukku();
    void soitastomp();
    void soitakissa();
    void soitapossu();
    /// The burnout loop on the source's own clip, and its end.
    void soitakumenpoltto();
    void lopetakumenpoltto();
    /// Starts the idle loop 1 s later.
    void idlesounds();

    /// The fanfare a draw of 0 to 4 picks: 1 record2, 2 record, 3 record3, 0 and 4 record4.
    const ClipPtr& fanfare(int draw) const;

private:
    AudioSource& source() const;
    void playAlone(const ClipPtr& clip);
    void playIfSilent(const ClipPtr& clip);
    void playOver(const ClipPtr& clip);
    void playOneOf(const ClipPtr& forOne, const ClipPtr& forZero);
    Routine idleAfterWait();
};

} // namespace ks
