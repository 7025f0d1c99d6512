#pragma once
// The upgrades menu "upgradeskehys" holds one page of four widgets per bike ("upgrades0" to
// "upgrades17"); this shows the page of the bike on the turntable and hides the others.
#include "engine/core/component.h"

namespace ks {

class upgradepages : public Component {
public:
    KS_COMPONENT(upgradepages)

    /// The bike whose page is shown, -1 before the first frame.
    int shown = -1;

    void update() override;
};

} // namespace ks
