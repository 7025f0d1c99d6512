#pragma once
// A placeholder of the showroom with nothing to do.
#include "engine/core/component.h"

namespace ks {

class renderiitietoo : public Component {
public:
    KS_COMPONENT(renderiitietoo)

    void checkmenow() {}
};

} // namespace ks
