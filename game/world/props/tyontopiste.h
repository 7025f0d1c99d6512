#pragma once
// Keeps its object at one point, upright.
#include "engine/core/component.h"

namespace ks {

class tyontopiste : public Component {
public:
    KS_COMPONENT(tyontopiste)

    /// Where it is kept, world units.
    static constexpr Vec3 kPoint{0.0f, 1.0f, 0.0f};

    void update() override;
};

} // namespace ks
