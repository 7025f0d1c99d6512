#pragma once
// The game backend: an account per custom identifier, player statistics and their leaderboards,
// per-player string data and the display name. Every call returns at once; its answer (the result or
// an error) runs on the main loop in a later frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace ks {

/// Why a call was refused: a printable report, details and a message, for the log only.
struct BackendError {
    std::string report;
    std::string details;
    std::string message;
};

struct StatisticUpdate {
    std::string name;
    std::int32_t value = 0;
};

struct LeaderboardEntry {
    std::string displayName;
    std::int32_t value = 0;
    /// Place on the board, from 0.
    int position = 0;
};

struct Leaderboard {
    std::int64_t version = 0;
    /// In board order: the highest value first.
    std::vector<LeaderboardEntry> entries;
};

/// Per-player data: key to string value.
using PlayerData = std::map<std::string, std::string>;

class GameBackend : public WorldSystem {
public:
    using Failed = std::function<void(const BackendError&)>;
    using Done = std::function<void()>;

    /// The game's title at the service; every log-in needs one.
    virtual void setTitleId(const std::string& titleId) = 0;
    /// Logs in as the account of `customId`, making it when it is new and `createAccount` is set. The
    /// calls after it act for this player (the one of the latest log-in to answer).
    virtual void loginWithCustomId(const std::string& customId, bool createAccount, Done done,
                                   Failed failed) = 0;
    /// Raises the player's statistics to the given values (a board keeps each player's highest).
    virtual void updateStatistics(std::vector<StatisticUpdate> statistics, Done done, Failed failed) = 0;
    /// At most `maxCount` (up to 100) entries of a statistic's board from place `start`.
    virtual void getLeaderboard(const std::string& statistic, int start, int maxCount,
                                std::function<void(const Leaderboard&)> done, Failed failed) = 0;
    /// Stores the keys of `data` for the player; other keys stay.
    virtual void updateUserData(PlayerData data, Done done, Failed failed) = 0;
    /// Every key the player has stored.
    virtual void getUserData(std::function<void(const PlayerData&)> done, Failed failed) = 0;
    /// The player's name on the boards, stored as the plain text given.
    virtual void updateDisplayName(const std::string& displayName, Done done, Failed failed) = 0;
};

} // namespace ks
