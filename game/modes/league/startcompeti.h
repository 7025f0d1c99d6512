#pragma once
// The garage's start button of the drag ladder: the bike on show becomes the bike to ride, and the
// ride scene loads for the opponent last chosen.
#include "engine/core/component.h"

namespace ks {

class startcompeti : public Component {
public:
    KS_COMPONENT(startcompeti)

    void pressnow();
};

} // namespace ks
