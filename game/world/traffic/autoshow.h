#pragma once
// A physics car that pushes itself along its own backward axis without end and without a top speed.
#include "engine/core/component.h"

namespace ks {

class Rigidbody;

class autoshow : public Component {
public:
    KS_COMPONENT(autoshow)

    /// Its push along its own backward axis.
    static constexpr Vec3 kPush{0.0f, 0.0f, -4.5f};

    void start() override;
    void fixedUpdate() override;

private:
    Handle<Rigidbody> body_;
};

} // namespace ks
