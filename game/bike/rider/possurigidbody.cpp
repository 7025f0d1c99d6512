/*
 * Settings for a ragdoll handled as one body, with a light impulse and torque on its root.
 */
#include "game/bike/rider/possurigidbody.h"

namespace ks {

namespace {

constexpr const char* kRoot[] = {""};

} // namespace

void possurigidbody::describe(Describe<possurigidbody>& d) {
    d.name("possurigidbody")
        .field<int>("mytime", &possurigidbody::mytime)
        .method("Findpartss", &possurigidbody::startParts);
}

const KnockOverRule& possurigidbody::rule() const {
    // At speed 20 the push is 2 against the up axis, and the torque is (1110, 1100, 1100).
    static const KnockOverRule r{.pushed = "", .push = 0.1f, .spin = 10.0f, .falling = kRoot};
    return r;
}

} // namespace ks
