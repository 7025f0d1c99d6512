#pragma once
// The one-shot spawners of the ride world: when the bike reaches one, it releases its group (of
// cars, of animals) at its spawn point, once per scene.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace ks {

class GroupSpawner : public Component {
public:
    int hitted = 0;

    /// Releases the group the first time; later calls do nothing.
    void hitnow();

protected:
    /// The group template (a scene value).
    virtual const std::string& group() const = 0;
    /// The object whose position the group takes.
    virtual std::string_view place() const = 0;
    /// The name the new group gets.
    virtual std::string_view groupName() const = 0;
};

} // namespace ks
