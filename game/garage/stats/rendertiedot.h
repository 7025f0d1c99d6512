#pragma once
// The data of one garage bike model (name, price, own index, base statistics) and, on the bike shown
// on the turntable, its five statistics from its parts and tuning, shown on sliders and saved for the ride.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/garage/stats/bike_statistics.h"

namespace ks {

class rendertiedot : public Component {
public:
    KS_COMPONENT(rendertiedot)

    std::string name = "Scooter 50cc";
    int prize = 100000;
    /// 1 = owned; for bike 0 the scene value decides, for the others the saved flag is copied in.
    int unlocked = 0;
    int mopo = 0;
    int speed = 60;
    int acc = 50;
    int wheelie = 50;
    int grip = 100;
    int durability = 100;
    /// Levels of the older part scheme, read by the older computation.
    int boughtrim = 1;
    int boughtmotor = 1;
    int boughtchasis = 1;
    int boughtsuspension = 1;
    int boughtturbo = 1;
    int boughtnitro = 1;
    int totalspeed = 1;
    int totalacc = 1;
    int totalwheelie = 1;
    int totalgrip = 1;
    int totaldurability = 1;
    float nitroamount = 1.0f;
    float camshaftamount = 1.0f;
    float wheelamount = 1.0f;
    float airamount = 1.0f;
    /// Variant of slot s in cell s - 1; the parts shop writes a previewed variant here.
    SlotVariants paidparts{};
    /// 1: the next computation reloads `paidparts` from the saved game first.
    int loadfrompre = 1;

    /// The statistics from the fitted (or previewed) parts and the tuning; stores them.
    void calculatepowers3();
    /// The older computation from the six legacy levels; shows the result, stores nothing.
    void calculatepowers();
    /// Stores the five computed statistics for the ride.
    void tallennastatsit();
    /// Stores the four tuning sliders' values for this bike, then computes.
    void savetunes();
    /// Stores neutral tuning (1.0) for this bike, sets the sliders to 1, then computes.
    void resettunes();
    /// Owned or locked presentation of a newly shown bike: buttons, price, fitted parts, statistics.
    void checkstatus();

private:
    void readTuning();
    void loadParts();
    void showTuning();
    void showStatistics();
    void store(const BikeStatistics& s);
    BikeStatistics base() const;
    bool owned();
    void setButtons(std::initializer_list<const char*> names, bool on);
    void showOwned();
    void showLocked();
};

/// Reports a player's change of a tuning slider to the bike on the turntable.
class tuneslider : public Component {
public:
    KS_COMPONENT(tuneslider)

    void valuechangee();
};

} // namespace ks
