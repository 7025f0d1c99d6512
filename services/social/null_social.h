#pragma once
// A social sign-in whose user and answer a test chooses.
#include <string>
#include <utility>

#include "services/common/answer_queue.h"
#include "services/social/social.h"

namespace ks {

class NullSocial : public SocialSignIn {
public:
    NullSocial(std::string name = "rider", std::string id = "77")
        : name_(std::move(name)), id_(std::move(id)) {}

    void beginFrame(World&) override { answers_.deliverDue(); }
    void authenticate(std::function<void(bool)> done) override {
        answers_.post(delay, [this, ok = succeeds, done = std::move(done)] {
            signedIn_ = signedIn_ || ok;
            done(ok);
        });
    }
    std::string userName() const override { return signedIn_ ? name_ : std::string(); }
    std::string userId() const override { return signedIn_ ? id_ : std::string(); }

    /// What the sign-ins asked from now on answer, and how many frames later.
    bool succeeds = true;
    int delay = 1;

private:
    std::string name_, id_;
    bool signedIn_ = false;
    AnswerQueue answers_;
};

} // namespace ks
