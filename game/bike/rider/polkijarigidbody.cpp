/*
 * Settings for a ragdoll without any impulse: three children are detached at the start and six
 * bones get gravity later.
 */
#include "game/bike/rider/polkijarigidbody.h"

namespace ks {

namespace {

constexpr const char* kLimbs[] = {"0/1", "0/1/0", "0/1/0/0", "0/1/1", "0/1/1/0", "0/1/2"};

} // namespace

void polkijarigidbody::describe(Describe<polkijarigidbody>& d) {
    d.name("polkijarigidbody")
        .field<int>("mytime", &polkijarigidbody::mytime)
        .method("findparts", &polkijarigidbody::startParts);
}

const KnockOverRule& polkijarigidbody::rule() const {
    // pushed stays null, so push() returns before it looks up the bike.
    static const KnockOverRule r{.looseParts = 3, .falling = kLimbs};
    return r;
}

} // namespace ks
