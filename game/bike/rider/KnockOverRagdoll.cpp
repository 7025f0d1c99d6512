/*
 * Carries out the reaction that a subclass's rule describes, from the first contact to the removal
 * of the body. start() detaches the loose parts and then calls the subclass's routine by its
 * registered name, which leads back to startParts(). That routine pushes at once, waits, and then
 * turns gravity on, while fixedUpdate() counts the life of the ragdoll independently of it.
 */
#include "game/bike/rider/KnockOverRagdoll.h"

#include <charconv>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bike/drive/BikeControl.h"

namespace ks {

namespace {

constexpr Vec3 kSpinAxes{111.0f, 110.0f, 110.0f};
constexpr int kLooseIndex = 2;

} // namespace

void KnockOverRagdoll::start() {
    freeLooseParts();
    call(std::string(routineName()));
}

void KnockOverRagdoll::fixedUpdate() {
    mytime += 1;
    if (mytime == kLifeSteps)
        world().destroy(object());
}

void KnockOverRagdoll::startParts() {
    startRoutine(parts());
}

Routine KnockOverRagdoll::parts() {
    push();
    co_await wait(kFallDelay);
    fall();
}

void KnockOverRagdoll::freeLooseParts() {
    // The index stays the same because each detached child moves the later ones down: with three
    // loose parts, children 2, 3 and 4 come off.
    for (int i = 0; i < rule().looseParts; ++i)
        transform().child(kLooseIndex).setParent(nullptr, true);
}

void KnockOverRagdoll::push() {
    const KnockOverRule& r = rule();
    // Only a null pointer means no push; an empty string is a valid path to the root.
    if (!r.pushed)
        return;
    float speed = world().require("mopo").requireComponent<BikeControl>().speed;
    Rigidbody& body = bone(r.pushed);
    body.addRelativeForce(transform().up() * (-speed * r.push), ForceMode::Impulse);
    if (r.spin != 0.0f)
        body.addTorque(kSpinAxes * r.spin, ForceMode::Impulse);
}

void KnockOverRagdoll::fall() {
    for (const char* path : rule().falling) {
        Rigidbody& body = bone(path);
        body.useGravity = true;
        // Waking the body after the switch lets a sleeping bone start to fall.
        body.wakeUp();
    }
}

Rigidbody& KnockOverRagdoll::bone(std::string_view path) const {
    Transform* at = &transform();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        int index = -1;
        std::from_chars(step.data(), step.data() + step.size(), index);
        at = &at->child(index);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at->object().requireComponent<Rigidbody>();
}

} // namespace ks
