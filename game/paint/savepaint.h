#pragma once
// The older paint tool's purchase on "savepaintbutton": keeps the palette choice and price of the
// body, the rims and the chassis, shows their total on the text of child 1, and sells them.
#include "engine/core/component.h"

namespace ks {

class savepaint : public Component {
public:
    KS_COMPONENT(savepaint)

    /// The bike taken by `loadmopo`, whose keys the purchase writes.
    int mopo = 0;
    /// The palette choices of the body, the rims and the chassis.
    int savedbody = 0;
    int savedrim = 0;
    int savedchassis = 0;
    /// Their prices in coins.
    int hinta = 0;
    int hinta2 = 0;
    int hinta3 = 0;
    /// The balance read by the last purchase attempt (after a purchase: after paying).
    int coins = 0;
    /// The total of the last purchase attempt.
    int prize = 99999;

    /// Takes the turntable bike and its stored choices; prices back to 0.
    void loadmopo();
    /// Choices and prices back to 0.
    void clear();
    /// Pays the total, stores the three choices for bike `mopo`, selects it and reloads the garage.
    void savepainttomopo();
    /// The price of palette colour `prizee` for the body, the rims and the chassis; shows the total.
    void paint1(int prizee);
    void paint2(int prizee);
    void paint3(int prizee);

    /// The price of palette colour `colour` on bike `bike`, or nullopt for 12 and above (unchanged).
    static std::optional<int> priceOf(int bike, int colour);
    /// The bike on the turntable, read from "rendercamera".
    int shownBike() const;

private:
    void price(int& field, int prizee);
    void showTotal();
};

} // namespace ks
