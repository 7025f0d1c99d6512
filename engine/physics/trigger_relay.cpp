/*
 * Filters trigger entries by object name and passes a match on as a message, looking the target up
 * by name at each matching entry.
 */
#include "engine/physics/trigger_relay.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ks {

void TriggerRelay::describe(Describe<TriggerRelay>& d) {
    d.name("TriggerRelay")
        .field("who", &TriggerRelay::who)
        .field("target", &TriggerRelay::target)
        .field("method", &TriggerRelay::method);
}

void TriggerRelay::onTriggerEnter(Collider& other) {
    // A collider on a child object counts under the name of its body's object, not its own.
    Rigidbody* body = other.attachedRigidbody();
    const Object& entering = body ? body->object() : other.object();
    if (entering.name() != who)
        return;
    Object* to = target.empty() ? &object() : world().find(target);
    if (!to) {
        log::warn("TriggerRelay on '{}': no object '{}' to send '{}' to", name(), target, method);
        return;
    }
    to->sendMessage(method);
}

} // namespace ks
