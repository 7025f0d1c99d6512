#pragma once
// The device identity kept in the data folder's "device-id".
#include <filesystem>
#include <string>

#include "services/identity/identity.h"

namespace ks {

class LocalIdentity : public DeviceIdentity {
public:
    /// The file is read (or made) at the first id() call, once the data folder is locked by the run.
    explicit LocalIdentity(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    /// A file that holds anything but one identity is kept aside and a new identity is made, with a
    /// warning; a folder that takes no file gives an identity for this run only, with a warning.
    std::string id() override;

    /// Whether `text` is an identity as the file holds it (32 lowercase hex digits).
    static bool wellFormed(const std::string& text);

private:
    std::string load();
    std::filesystem::path dataDir_;
    std::string id_;
};

} // namespace ks
