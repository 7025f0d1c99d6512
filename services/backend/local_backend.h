#pragma once
// The game backend on this machine: one SQLite file (backend.db in the data folder unless set
// otherwise), which several data folders may share as several devices share a hosted one.
#include <filesystem>
#include <memory>
#include <string>

#include "services/backend/backend.h"
#include "services/common/answer_queue.h"

namespace ks {

class LocalBackend : public GameBackend {
public:
    /// Name of the backend file in the data folder.
    static constexpr const char* kFileName = "backend.db";

    struct Config {
        /// The backend file; empty: every call is refused.
        std::filesystem::path file;
        /// Frames between a call and its answer (at least 1).
        int delayFrames = 3;
        /// The game's title at the backend until the game sets one.
        std::string titleId = "kickstand";
    };
    /// The calls, for failure injection.
    enum class Call {
        Login,
        UpdateStatistics,
        GetLeaderboard,
        UpdateUserData,
        GetUserData,
        UpdateDisplayName
    };

    /// The file is opened at the first answer, once the run holds its data folder.
    explicit LocalBackend(Config config);
    ~LocalBackend() override;

    void beginFrame(World&) override { answers_.deliverDue(); }

    void setTitleId(const std::string& titleId) override { titleId_ = titleId; }
    void loginWithCustomId(const std::string& customId, bool createAccount, Done done,
                           Failed failed) override;
    void updateStatistics(std::vector<StatisticUpdate> statistics, Done done, Failed failed) override;
    void getLeaderboard(const std::string& statistic, int start, int maxCount,
                        std::function<void(const Leaderboard&)> done, Failed failed) override;
    void updateUserData(PlayerData data, Done done, Failed failed) override;
    void getUserData(std::function<void(const PlayerData&)> done, Failed failed) override;
    void updateDisplayName(const std::string& displayName, Done done, Failed failed) override;

    /// Test knobs: the delay of the calls sent from now on, and calls of a kind refused.
    void setDelay(int frames) { delay_ = frames < 1 ? 1 : frames; }
    void setFailing(Call call, bool failing);
    void setAllFailing(bool failing);
    /// Answers not yet delivered.
    std::size_t pending() const { return answers_.pending(); }

    /// The most a board read returns.
    static constexpr int kMaxEntries = 100;

private:
    class Store;
    /// Runs `work` when the answer is due: refused when the call is set to fail, the file is unusable or
    /// `work` itself refuses (it returns an error text).
    void answer(Call call, std::function<std::string(Store&)> work, Done done, Failed failed);
    Store* store(std::string& why);

    Config config_;
    int delay_;
    unsigned failing_ = 0;
    std::string titleId_;
    /// The logged-in account, 0 before a log-in answered.
    std::int64_t player_ = 0;
    std::unique_ptr<Store> store_;
    AnswerQueue answers_;
};

} // namespace ks
