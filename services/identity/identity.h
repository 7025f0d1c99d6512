#pragma once
// The device identity: one random 128-bit number per data folder, the game's account at the backend
// and the root of the social sign-in's identifier. It is a secret: never logged or shown.
#include <string>

#include "engine/core/system.h"

namespace ks {

class DeviceIdentity : public WorldSystem {
public:
    /// Name of the identity's file in the data folder.
    static constexpr const char* kFileName = "device-id";

    /// The identity as 32 lowercase hex digits, made on first use; empty when none can be had.
    virtual std::string id() = 0;
};

} // namespace ks
