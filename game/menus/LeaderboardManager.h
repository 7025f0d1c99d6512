#pragma once
// The social sign-in on the garage object "rankingbutton": signs the local user in and holds the
// identity the cloud copy of the coins needs before it does anything.
#include <string>

#include "engine/core/component.h"

namespace ks {

class LeaderboardManager : public Component {
public:
    KS_COMPONENT(LeaderboardManager)

    /// After a sign-in the user's name followed by the identifier; shorter than 4 characters before.
    std::string email = "ggg";

    /// Asks the social service to sign the local user in.
    void kirjaaennenostoo();
    /// Bound to buttons of other platforms' boards; nothing to do here.
    void nothing() {}

private:
    void signedIn(bool success);
};

} // namespace ks
