#pragma once
// Releases a group of animals at "pigplace" when the bike reaches it, once.
#include "game/world/traffic/group_spawner.h"

namespace ks {

class sikalaan : public GroupSpawner {
public:
    KS_COMPONENT(sikalaan)

    /// The group of animals (a template name).
    std::string pigsss;

protected:
    const std::string& group() const override { return pigsss; }
    std::string_view place() const override;
    std::string_view groupName() const override;
};

} // namespace ks
