/*
 * Settings for a jointed ragdoll: bone 0/1 takes a push of five times the bike's speed without
 * spin, and six bones get gravity later.
 */
#include "game/bike/rider/kavelijarigidbody.h"

namespace ks {

namespace {

constexpr const char* kLimbs[] = {"0/1", "0/1/0", "0/1/0/0", "0/1/1", "0/1/1/0", "0/1/2"};

} // namespace

// The method name must equal routineName(), because the base starts the routine by that name.
void kavelijarigidbody::describe(Describe<kavelijarigidbody>& d) {
    d.name("kavelijarigidbody")
        .field<int>("mytime", &kavelijarigidbody::mytime)
        .method("findparts", &kavelijarigidbody::startParts);
}

const KnockOverRule& kavelijarigidbody::rule() const {
    static const KnockOverRule r{.pushed = "0/1", .push = 5.0f, .falling = kLimbs};
    return r;
}

} // namespace ks
