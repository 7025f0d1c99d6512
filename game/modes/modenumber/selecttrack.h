#pragma once
// A track button of the ride menu: a track for sale is bought with coins and opens the garage; a free
// or paid-for track is chosen and the ride ends for it.
#include "engine/core/component.h"

namespace ks {

class selecttrack : public Component {
public:
    KS_COMPONENT(selecttrack)

    /// The track number; 0 is the free track, never for sale. Set on each button in the scene.
    int maanumero = 0;
    int unlocked = 0;
    int prize = 10000;
    int coinsis = 0;

    void start() override;
    void click();

private:
    bool forSale() const;
    void buy();
    void showPaid();
};

} // namespace ks
