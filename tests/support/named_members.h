#pragma once
// Looks up, in a built world, the members one folder reaches on another's components by name, so a
// names test fails on a rename.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/core/world.h"
#include "game/common/named_member.h"

namespace ks::test {

/// The component of class `m.className` on the object `m.object`; throws when either is missing.
inline Component& componentOf(World& world, const NamedMember& m) {
    Component* c = world.require(m.object).componentNamed(m.className);
    if (!c)
        throw MissingObject(std::string(m.object) + " has no " + std::string(m.className));
    return *c;
}

/// Every listed field and method is registered on its component.
inline void expectMembers(World& world, std::span<const NamedMember> fields,
                          std::span<const NamedMember> methods = {}) {
    for (const NamedMember& m : fields)
        EXPECT_NE(componentOf(world, m).classInfo().field(m.member), nullptr)
            << m.object << "." << m.className << "." << m.member;
    for (const NamedMember& m : methods)
        EXPECT_NE(componentOf(world, m).classInfo().method(m.member), nullptr)
            << m.object << "." << m.className << "." << m.member;
}

/// Every listed object stands in the world.
inline void expectObjects(World& world, std::span<const std::string_view> names) {
    for (std::string_view name : names)
        EXPECT_NE(world.find(name), nullptr) << name;
}

} // namespace ks::test
