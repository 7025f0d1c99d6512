#pragma once
// Puts the player back on a fresh bike without leaving the ride: in a league heat the same heat is
// raced again, in every other ride the new bike is released 0.5 s later. Also keeps the ride's gas
// counter, and erases the saved game behind the scene's confirmation panel.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class restart : public Component {
public:
    KS_COMPONENT(restart)

    int howmany = 0;
    int maxnumber = 10;
    /// Where "gasbutton" shows; set in the scene.
    Vec3 gasposition{0.0f, 0.0f, 0.0f};
    int isoldnow = 0;

    /// The restart.
    void restart2();
    /// Starts the release of the new bike 0.5 s later.
    void vapaataajoa();
    /// The gas counter.
    void plusone();
    void minusone();
    void fill5();
    void isold();
    /// Erases the whole saved game; the scene binds it only to the confirmation panel's button.
    void removeall();

private:
    Routine release();
};

} // namespace ks
