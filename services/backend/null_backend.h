/*
 * Drops the arguments and the success routine of each request and hands only `failed` to refuse(),
 * which queues one fixed error for the next beginFrame.
 */
#pragma once
// A backend that is never reachable: every call is refused a frame later, as an offline service would.
#include "services/backend/backend.h"
#include "services/common/answer_queue.h"

namespace ks {

class NullBackend : public GameBackend {
public:
    void beginFrame(World&) override { answers_.deliverDue(); }
    // Nothing is sent anywhere, so the title is not kept.
    void setTitleId(const std::string&) override {}
    void loginWithCustomId(const std::string&, bool, Done, Failed failed) override {
        refuse(std::move(failed));
    }
    void updateStatistics(std::vector<StatisticUpdate>, Done, Failed failed) override {
        refuse(std::move(failed));
    }
    void getLeaderboard(const std::string&, int, int, std::function<void(const Leaderboard&)>,
                        Failed failed) override {
        refuse(std::move(failed));
    }
    void updateUserData(PlayerData, Done, Failed failed) override { refuse(std::move(failed)); }
    void getUserData(std::function<void(const PlayerData&)>, Failed failed) override {
        refuse(std::move(failed));
    }
    void updateDisplayName(const std::string&, Done, Failed failed) override { refuse(std::move(failed)); }

private:
    // Goes through the queue rather than calling `failed` directly, so a caller is never called
    // back while still inside its own request, and code written for a working backend sees the
    // same order of events.
    void refuse(Failed failed) {
        answers_.post(1, [failed = std::move(failed)] {
            failed({"the game backend is offline", "no backend is installed", "offline"});
        });
    }
    AnswerQueue answers_;
};

} // namespace ks
