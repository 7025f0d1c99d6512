#pragma once
// UiCall: what a button, an event trigger or a control's change handler calls: a method by name
// on an object (held by handle, or found by name when the call runs), with an argument.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace ks {

class Object;
class World;

struct UiCall {
    /// The object called; when empty, the active object called `targetName` at the time of the call.
    Handle<Object> target;
    std::string targetName;
    /// True when bound by handle: a dead target is then not looked up by name again.
    bool byHandle = false;
    /// A method registered by one or more components of the target.
    std::string method;
    /// The argument; none passes the control's own value (a slider's value, a toggle's state, a field's
    /// text).
    Value argument;

    /// A call on an object held by handle.
    static UiCall on(Object& target, std::string method, Value argument = {});
    /// A call on the object found by name when it runs.
    static UiCall onNamed(std::string targetName, std::string method, Value argument = {});
};

/// The one method every object answers: with a bool argument it switches the object on or off (how a
/// scene shows and hides a confirmation panel without a component of its own).
inline constexpr const char* kSetActive = "SetActive";

/// Runs a call the way a message is sent: every component of the target that registers the method
/// gets it. A missing target or method is logged; nothing throws.
void runCall(World& world, const UiCall& call, const Value& controlValue = {});
/// Runs calls in order.
void runCalls(World& world, const std::vector<UiCall>& calls, const Value& controlValue = {});

} // namespace ks
