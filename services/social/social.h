#pragma once
// The platform's social sign-in: authenticates the local user, whose name and identifier it then holds.
#include <functional>
#include <string>

#include "engine/core/system.h"

namespace ks {

class SocialSignIn : public WorldSystem {
public:
    /// Asks to sign the local user in; `done` gets the success flag on the main loop in a later frame.
    virtual void authenticate(std::function<void(bool)> done) = 0;
    /// The signed-in user's name and stable identifier; empty before a sign-in succeeded.
    virtual std::string userName() const = 0;
    virtual std::string userId() const = 0;
};

} // namespace ks
