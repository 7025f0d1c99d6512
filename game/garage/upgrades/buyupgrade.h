#pragma once
// One upgrade widget of the upgrades menu: engine, revs, suspension or turbo of one bike, levels 1 to
// 10. A tap buys the next level, or raises a lowered level again free of charge.
#include "engine/core/component.h"
#include "game/common/keys.h"

namespace ks {

class buyupgrade : public Component {
public:
    KS_COMPONENT(buyupgrade)

    /// Kind: 0 engine, 1 revs, 2 suspension, 3 turbo; any other value acts as revs.
    int isrpm = 0;
    /// Set in the scene: the base price; from the start on the price of the next level (0 while free).
    int prize = 2000;
    int originalprize = 2000;
    int level = 1;
    int paidlevel = 1;
    int bikenumber = 0;
    int coins = 0;
    int paidpart = 0;

    void start() override;
    /// The menu shows only the page of the bike on the turntable: when this widget's page comes back
    /// into view with its bike, that bike's model is new and its visible turbo takes the level again.
    void onEnable() override;

    /// The widget's own button.
    void click();
    /// Lowers the level by one (the minus button, child 3); at level 1 only hides that button.
    void minuspower();
    /// Refreshes the widget with base prices by bike number.
    void check();

private:
    keys::Upgrade kind() const;
    void readLevels();
    void show();
    void purchase();
    void raiseFree();
    void showPriced();
    void showFree();
    void showMax();
    void showLevel();
    void setPriceText(const std::string& text);
    void saveLevel();
    void scaleTurbo();
    void minusButton(bool on);

    bool started_ = false;
};

/// The minus button on child 3 of an upgrade widget.
class minuslevel : public Component {
public:
    KS_COMPONENT(minuslevel)

    void click();
};

} // namespace ks
