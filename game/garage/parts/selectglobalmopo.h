#pragma once
// The Unlock panel of a locked bike on the turntable: its button buys the bike for its price.
#include "engine/core/component.h"

namespace ks {

class selectglobalmopo : public Component {
public:
    KS_COMPONENT(selectglobalmopo)

    /// 1: the button selects the bike without payment; set in the scene, no code changes it.
    int unlocked = 0;
    /// Price and own index of the locked bike on show, copied by the bike's status check.
    int prize = 5000;
    int coinsis = 0;
    int mopo = 0;
    /// The number of bikes bought after the last purchase.
    int paidpart = 0;

    /// Buys the bike on show when the balance covers its price; does nothing otherwise.
    void click();

private:
    void selectFree();
    void buy();
    void hide();
};

} // namespace ks
