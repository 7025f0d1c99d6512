/*
 * Builds calls bound to an object or a name, and resolves the target when the call runs, so a
 * named target may be created later than the call.
 */
#include "engine/ui/ui_call.h"

#include "engine/core/world.h"

namespace ks {

UiCall UiCall::on(Object& target, std::string method, Value argument) {
    UiCall c;
    c.target = Handle<Object>(target);
    c.byHandle = true;
    // For a call held by handle, the name serves only the warning in runCall.
    c.targetName = target.name();
    c.method = std::move(method);
    c.argument = std::move(argument);
    return c;
}

UiCall UiCall::onNamed(std::string targetName, std::string method, Value argument) {
    UiCall c;
    c.targetName = std::move(targetName);
    c.method = std::move(method);
    c.argument = std::move(argument);
    return c;
}

void runCall(World& world, const UiCall& call, const Value& controlValue) {
    Object* target = call.byHandle ? call.target.peek() : world.find(call.targetName);
    if (!target || target->doomed()) {
        log::warn("UI call '{}' finds no object '{}'", call.method, call.targetName);
        return;
    }
    // A stored argument wins over the control's value: a toggle passing true to a call that stores
    // 5 sends 5.
    const Value& arg = kindOf(call.argument) == Kind::None ? controlValue : call.argument;
    // SetActive with a non-bool argument goes on as an ordinary message.
    if (call.method == kSetActive && std::holds_alternative<bool>(arg)) {
        target->setActive(std::get<bool>(arg));
        return;
    }
    target->sendMessage(call.method, arg);
}

void runCalls(World& world, const std::vector<UiCall>& calls, const Value& controlValue) {
    for (const UiCall& c : calls)
        runCall(world, c, controlValue);
}

} // namespace ks
