#pragma once
// The desktop's user as the social sign-in: the login name, and an identifier derived from the device
// identity, stable across runs on one data folder and telling nothing of the identity itself.
#include <string>

#include "services/common/answer_queue.h"
#include "services/social/social.h"

namespace ks {

class DeviceIdentity;

class LocalSocial : public SocialSignIn {
public:
    struct Config {
        int delayFrames = 3;
        /// Every sign-in fails (for tests).
        bool failing = false;
    };

    /// `identity` outlives this service (both are world systems of one run).
    LocalSocial(DeviceIdentity& identity, Config config);

    void beginFrame(World&) override { answers_.deliverDue(); }
    /// Fails when the desktop has no login name or the device no identity.
    void authenticate(std::function<void(bool)> done) override;
    std::string userName() const override { return name_; }
    std::string userId() const override { return id_; }

    Config config;

    /// The identifier of the device identity `deviceId`: 16 hex digits.
    static std::string identifierOf(const std::string& deviceId);
    /// The desktop's login name, empty when there is none.
    static std::string loginName();

private:
    DeviceIdentity& identity_;
    std::string name_, id_;
    AnswerQueue answers_;
};

} // namespace ks
