#pragma once
// Puts the player back on a fresh bike without leaving the ride: in a league heat the same heat is
// raced again, in every other ride the new bike is released 0.5 s later. Also keeps the ride's gas
// counter, and erases the saved game behind the scene's confirmation panel.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/common/erase_confirmation.h"

namespace ks {

class restart : public Component {
public:
    KS_COMPONENT(restart)

    int howmany = 0;
    int maxnumber = 10;
    /// Where "gasbutton" shows; set in the scene.
    Vec3 gasposition{0.0f, 0.0f, 0.0f};
    int isoldnow = 0;
    /// The scene's confirmation panel of the eraser, shown at (0, 0, 0) while it asks.
    std::string confirmpanel = "removeallmenu";

    /// The restart.
    void restart2();
    /// Starts the release of the new bike 0.5 s later.
    void vapaataajoa();
    /// The gas counter.
    void plusone();
    void minusone();
    void fill5();
    void isold();
    /// Shows the confirmation panel and arms the eraser.
    void askremoveall();
    /// Hides the panel and disarms the eraser; nothing is erased.
    void cancelremoveall();
    /// Erases the whole saved game, only once the confirmation panel has asked.
    void removeall();

private:
    Routine release();

    EraseConfirmation confirmation_;
};

} // namespace ks
