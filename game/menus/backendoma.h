#pragma once
// The name menu's confirmation on "namemenu": the typed name, cleaned, becomes the player's display
// name and league name. (The online leaderboards build on this component.)
#include <string>

#include "engine/core/component.h"

namespace ks {

class backendoma : public Component {
public:
    KS_COMPONENT(backendoma)

    /// The longest display name, characters.
    static constexpr int kNameLimit = 24;

    /// Stores the typed name as "myname", hides the name menu and shows the name.
    void savename();
    /// As savename, and stores it as the player's league name "enemyname30" too.
    void savename2();

private:
    bool storeName(bool inLeague);
};

/// A typed name as it may be stored: control characters removed, trimmed, at most 24 characters;
/// empty when nothing is left.
std::string cleanDisplayName(const std::string& typed);

} // namespace ks
