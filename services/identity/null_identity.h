#pragma once
// A fixed device identity for tests that need one and no data folder.
#include <string>
#include <utility>

#include "services/identity/identity.h"

namespace ks {

class NullIdentity : public DeviceIdentity {
public:
    explicit NullIdentity(std::string id = "0123456789abcdef0123456789abcdef") : id_(std::move(id)) {}
    std::string id() override { return id_; }

private:
    std::string id_;
};

} // namespace ks
