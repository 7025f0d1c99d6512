#pragma once
// TriggerRelay: a scene binding that calls a method by name when a chosen object's body enters the
// trigger collider on the relay's object.
#include <string>

#include "engine/core/component.h"

namespace ks {

/// When a collider whose body (or, for a static collider, whose own object) is called `who` enters a
/// trigger on this object, `method` is sent to the object called `target` (this object when empty).
/// An entry of anything else does nothing; a missing target is logged.
class TriggerRelay : public Component {
public:
    KS_COMPONENT(TriggerRelay)

    /// The name of the object whose entry counts.
    std::string who;
    /// The object the method is sent to; empty: this object.
    std::string target;
    /// The method sent.
    std::string method;

    void onTriggerEnter(Collider& other) override;
};

} // namespace ks
