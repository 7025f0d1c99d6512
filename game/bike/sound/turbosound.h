#pragma once
// The turbo's whistle on "sound4": spools up while the gas is held, drives the boost needle and
// blows off through the sound board when the gas is released. Removes itself on a bike without turbo.
#include "engine/core/component.h"

namespace ks {

class AudioSource;

class turbosound : public Component {
public:
    KS_COMPONENT(turbosound)

    /// A turbo variant below 2 (in slot kTurboSlot) is no turbo.
    /// Full spool, fixed steps.
    static constexpr int kFullSpool = 100;

    /// The bike index, "mopo".
    int moponumero = 0;
    /// 1 = a turbo is fitted and the sound works.
    int toimii = 0;
    /// Pitch and volume last set.
    float pitch = 0.0f;
    float volume = 0.0f;
    /// The bike "mopo", found by the deferred look-up.
    Handle<Object> kaasupolin;
    /// The boost gauge's needle "boostneedle".
    Handle<Object> turboneedle;
    /// The sound board that plays the blow-off: "sound1".
    Handle<Object> sound3;
    /// Spool count, 0..100.
    int laskuri = 0;
    /// 1 = the per-step work runs.
    int ready = 0;

    void start() override;
    void fixedUpdate() override;

    /// Looks the bike up again 1 s later (the respawn starts it by name).
    void findparts();
    /// Stops the per-step work until a new look-up has found the bike.
    void resettt();

    /// Boost needle angle for a spool count, degrees.
    static float needleAngle(int spool);

private:
    int fittedTurbo() const;
    void removeTurbo();
    void startWhistle();
    Routine lookUpBike();
    void spool();
    void whistle();
    void needle();
};

} // namespace ks
