#pragma once
// The sell window: what the bike on the turntable fetches (its price / 1.7, 200 x its index per variant
// step above stock, plus 1000), and its sale. The first moped cannot be sold.
#include "engine/core/component.h"
#include "game/common/part_slots.h"

namespace ks {

class sellmenu : public Component {
public:
    KS_COMPONENT(sellmenu)

    int mopedworth = 0;
    int coins = 0;
    int mopo = 0;
    /// The priced bike's variants, slot s in cell s - 1.
    SlotVariants paidparts{};

    /// Prices the shown bike and writes the offer (or the refusal for the first moped).
    void checkprize();
    /// Sells at the price last shown: coins paid, parts back to stock, the bike locked again.
    void sellbike();
};

/// What bike `bike` of price `prize` with `variants` fitted fetches: R(prize / 1.7), 200 x the bike's
/// index per variant step above stock, and 1000.
int saleValue(int prize, int bike, const SlotVariants& variants);

} // namespace ks
