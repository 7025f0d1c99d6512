#pragma once
// Releases a group of cars at "carplace" when the bike reaches it, once.
#include "game/world/traffic/group_spawner.h"

namespace ks {

class tunneliin : public GroupSpawner {
public:
    KS_COMPONENT(tunneliin)

    /// The group of cars (a template name).
    std::string autot;

protected:
    const std::string& group() const override { return autot; }
    std::string_view place() const override;
    std::string_view groupName() const override;
};

} // namespace ks
