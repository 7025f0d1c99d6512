#pragma once
// Shows one of its object's two children, picked at random when the scene starts.
#include "engine/core/component.h"

namespace ks {

class showmopot : public Component {
public:
    KS_COMPONENT(showmopot)

    void start() override;
};

} // namespace ks
