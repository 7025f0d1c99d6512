/*
 * Settings for a ragdoll handled as one body: its root takes the push, the spin and the later
 * gravity.
 */
#include "game/bike/rider/kissarigidbody.h"

namespace ks {

namespace {

constexpr const char* kRoot[] = {""};

} // namespace

void kissarigidbody::describe(Describe<kissarigidbody>& d) {
    d.name("kissarigidbody")
        .field<int>("mytime", &kissarigidbody::mytime)
        .method("Findpartss", &kissarigidbody::startParts);
}

const KnockOverRule& kissarigidbody::rule() const {
    // The torque comes to (1110000, 1100000, 1100000), whatever the bike's speed.
    static const KnockOverRule r{.pushed = "", .push = 1.0f, .spin = 10000.0f, .falling = kRoot};
    return r;
}

} // namespace ks
