/*
 * Turns each backend call into a closure that answer() leaves in the queue until its frame, where
 * it opens the file if needed, runs its SQL in one transaction and then calls either `done` or
 * `failed`. Store owns the connection and its prepared statements, and its methods report a
 * refusal as a text, empty meaning success. Results pass from the work to `done` through a shared
 * object that both closures hold. A log-in's answer sets `player_`, which the calls acting for a
 * player read when their work runs, not when they are sent.
 */
#include "services/backend/local_backend.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/save_game.h"
#include "engine/prefs/sqlite_statement.h"

namespace ks {

using prefs::exec;
using prefs::Problem;
using prefs::problemOf;
using prefs::Statement;

namespace {

// Marks a file as ours, so another program's database is never taken for a backend.
constexpr std::int64_t kApplicationId = 0x4B53'4245; // "KSBE"
// The schema as SQLite keeps its text, in name order (as sqlite_schema is listed below).
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSchema{{
    {"accounts", "CREATE TABLE accounts(id INTEGER PRIMARY KEY, title TEXT NOT NULL, custom_id TEXT NOT "
                 "NULL, display_name TEXT NOT NULL)"},
    {"accounts_by_custom_id", "CREATE UNIQUE INDEX accounts_by_custom_id ON accounts(title, custom_id)"},
    {"player_data", "CREATE TABLE player_data(account INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT "
                    "NULL, PRIMARY KEY(account, key)) WITHOUT ROWID"},
    {"statistics", "CREATE TABLE statistics(name TEXT NOT NULL, account INTEGER NOT NULL, value INTEGER NOT "
                   "NULL, PRIMARY KEY(name, account)) WITHOUT ROWID"},
    {"statistics_by_rank", "CREATE INDEX statistics_by_rank ON statistics(name, value DESC, account)"},
}};
// Boards are never reset here, so each stays at its first version.
constexpr std::int64_t kBoardVersion = 0;

// Indexed by the value of Call, so the order here must follow the enum.
constexpr const char* kCallNames[] = {"log-in",           "statistics update",
                                      "leaderboard read", "player data update",
                                      "player data read", "display name update"};

// Builds the three texts from one reason: a log-in refused with "no title id is set" reports
// "/log-in failed: no title id is set", details "log-in: no title id is set" and the bare reason
// as message.
BackendError errorOf(LocalBackend::Call call, const std::string& why) {
    std::string name = kCallNames[static_cast<int>(call)];
    return {"/" + name + " failed: " + why, name + ": " + why, why};
}

// Decides whether the file may be used: no problem means it holds exactly our tables or nothing at
// all, and only then is `fresh` set. An application id of 0 is SQLite's default, so it passes here
// and the table list decides.
std::optional<Problem> ours(sqlite3* db, bool& fresh) {
    auto id = prefs::singleInt(db, "PRAGMA application_id");
    if (id && *id != 0 && *id != kApplicationId)
        return Problem{"it is a database of another program"};
    // The name order lets row n be compared with kSchema[n]. None of these tables gets an
    // automatic index, which would show up as an additional row.
    Statement schema(db, "SELECT name, sql FROM sqlite_schema ORDER BY name");
    if (!schema.ok())
        return problemOf(db, "cannot list its tables");
    std::size_t n = 0;
    int rc;
    while ((rc = schema.step()) == SQLITE_ROW) {
        // The count is tested first, so a sixth row is refused before it could index past the
        // array. The SQL is compared byte for byte: even a changed space in kSchema makes existing
        // files count as foreign, and store() then moves them aside.
        if (n == kSchema.size() || schema.columnText(0) != kSchema[n].first ||
            schema.columnText(1) != kSchema[n].second)
            return Problem{"it holds something other than the backend's tables"};
        ++n;
    }
    // A listing cut short by an error must not pass for an empty file, or the tables would be
    // created over existing ones.
    if (rc != SQLITE_DONE)
        return problemOf(db, "cannot list its tables");
    // No rows is a new file; one to four matching rows are an incomplete backend and are refused.
    fresh = n == 0;
    if (!fresh && n != kSchema.size())
        return Problem{"it lacks some of the backend's tables"};
    return std::nullopt;
}

std::optional<Problem> prepare(sqlite3* db, bool fresh) {
    auto mode = prefs::singleText(db, "PRAGMA journal_mode = WAL");
    if (!mode || *mode != "wal")
        return problemOf(db, "cannot switch it to write-ahead logging");
    // Unlike the journal mode, this setting belongs to the connection and is not kept in the file,
    // so it is made at every open, before the early return for existing files.
    if (!exec(db, "PRAGMA synchronous = NORMAL"))
        return problemOf(db, "cannot set its sync level");
    if (!fresh)
        return std::nullopt;
    // The tables and the application id are committed together, so an interrupted creation leaves
    // an empty file that counts as fresh next time. After the first failure `made` stays false and
    // the remaining statements are skipped.
    bool made = exec(db, "BEGIN IMMEDIATE");
    for (const auto& [name, sql] : kSchema)
        made = made && exec(db, sql);
    made =
        made && exec(db, "PRAGMA application_id = " + std::to_string(kApplicationId)) && exec(db, "COMMIT");
    if (!made) {
        // The reason is taken before the rollback, which would replace the connection's last
        // error.
        Problem p = problemOf(db, "cannot create the backend's tables");
        exec(db, "ROLLBACK");
        return p;
    }
    return std::nullopt;
}

} // namespace

/// The open backend file and its prepared statements; each request runs in one transaction.
class LocalBackend::Store {
public:
    // Either `store` is set, or it is null and `problem` says why.
    struct Opened {
        std::unique_ptr<Store> store;
        Problem problem;
    };

    // Runs the checks in a fixed order, each only if the ones before it passed: readable, ours,
    // prepared, statements compiled. The statements come last because they can only be compiled
    // once the tables exist.
    static Opened open(const std::filesystem::path& file) {
        sqlite3* handle = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The Store takes the handle before the result is looked at: SQLite usually gives one even
        // when opening fails, and it still has to be closed. The destructor does that on every
        // early return, after the problem text has been built.
        std::unique_ptr<Store> s(new Store(handle));
        if (rc != SQLITE_OK || !handle)
            return {nullptr, handle ? problemOf(handle, "cannot open it") : Problem{"cannot open it"}};
        // Another game on the same file holds it only for one short transaction.
        sqlite3_busy_timeout(handle, 250);
        // Closing the last connection normally copies the write-ahead log into the database and
        // deletes it. That is held off until the file is accepted, so a refused one is not altered
        // by our closing it.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        bool fresh = false;
        std::optional<Problem> problem = prefs::readable(handle);
        if (!problem)
            problem = ours(handle, fresh);
        if (!problem)
            problem = prepare(handle, fresh);
        if (!problem && !s->prepareStatements())
            problem = problemOf(handle, "cannot prepare its statements");
        if (problem)
            return {nullptr, *problem};
        // The file is ours now, so a normal close may fold the log back in.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return {std::move(s), {}};
    }

    ~Store() {
        // The statements go before the connection.
        statements_ = {};
        sqlite3_close_v2(db_);
    }

    /// Runs `body` in one transaction; a refusal (its text) or a failed write rolls everything back.
    std::string transaction(const std::function<std::string()>& body) {
        // The write lock is taken up front, even for reads, so the body does not have to wait for
        // it halfway. When it cannot be had, the body is not run and there is nothing to roll
        // back.
        if (!statements_.begin.run())
            return problemOf(db_, "the backend file is busy").reason;
        std::string why = body();
        // A statement left on a row would hold its snapshot past the commit and miss other devices' writes.
        for (Statement* st : reads())
            st->reset();
        // A failed commit can leave the transaction open, so it sets `why` and goes on to the
        // rollback below; its reason is read first.
        if (why.empty() && !statements_.commit.run())
            why = problemOf(db_, "cannot write the backend file").reason;
        if (!why.empty())
            statements_.rollback.run();
        // The same three statements serve the next request, so they are rewound whichever of them
        // ran.
        statements_.begin.reset();
        statements_.commit.reset();
        statements_.rollback.reset();
        return why;
    }

    // Finds the account or, with `create`, adds it with an empty display name. `player` is filled
    // in before the commit, so it counts only once the transaction has succeeded.
    std::string login(const std::string& title, const std::string& customId, bool create,
                      std::int64_t& player) {
        Statement& find = statements_.findAccount;
        find.reset();
        find.bind(1, title);
        find.bind(2, customId);
        int rc = find.step();
        if (rc == SQLITE_ROW) {
            // Returns with the statement still on its row; transaction() resets it before the
            // commit.
            player = find.columnInt(0);
            return {};
        }
        // Only SQLITE_DONE means there is no such account. A read error stops here, so it is not
        // mistaken for a new player.
        if (rc != SQLITE_DONE)
            return failure("cannot read the accounts");
        if (!create)
            return "no account for this identifier";
        Statement& add = statements_.addAccount;
        add.reset();
        if (!add.bind(1, title) || !add.bind(2, customId) || !add.run())
            return failure("cannot make the account");
        // `id` is an INTEGER PRIMARY KEY and so the rowid itself. SQLite numbers an empty table
        // from 1, which leaves 0 free to mean "not logged in".
        player = sqlite3_last_insert_rowid(db_);
        return {};
    }

    // Updates one by one inside the caller's transaction: an empty name in third place also undoes
    // the first two. An empty list succeeds and writes nothing.
    std::string raise(std::int64_t player, const std::vector<StatisticUpdate>& statistics) {
        Statement& s = statements_.raiseStatistic;
        for (const StatisticUpdate& u : statistics) {
            if (u.name.empty())
                return "a statistic needs a name";
            s.reset();
            if (!s.bind(1, u.name) || !s.bind(2, player) || !s.bind(3, std::int64_t{u.value}) || !s.run())
                return failure("cannot store the statistic");
        }
        return {};
    }

    // Reads one page of a board. A `start` past the end or a `count` of 0 gives no entries and is
    // no error.
    std::string board(const std::string& statistic, int start, int count, Leaderboard& out) {
        out.version = kBoardVersion;
        Statement& s = statements_.readBoard;
        s.reset();
        s.bind(1, statistic);
        s.bind(2, std::int64_t{count});
        s.bind(3, std::int64_t{start});
        int rc;
        // The place is worked out before the entry is added, so it counts those already there:
        // with `start` 10 the third row gets 10 + 2 = 12. Equal values still get different places.
        while ((rc = s.step()) == SQLITE_ROW)
            out.entries.push_back({s.columnText(0), static_cast<std::int32_t>(s.columnInt(1)),
                                   start + static_cast<int>(out.entries.size())});
        return rc == SQLITE_DONE ? std::string() : failure("cannot read the board");
    }

    // Replaces the value of each key given, within the caller's transaction, so one empty key
    // means none of them is stored.
    std::string storeData(std::int64_t player, const PlayerData& data) {
        Statement& s = statements_.writeData;
        for (const auto& [key, value] : data) {
            if (key.empty())
                return "a data key needs a name";
            s.reset();
            if (!s.bind(1, player) || !s.bind(2, key) || !s.bind(3, value) || !s.run())
                return failure("cannot store the player data");
        }
        return {};
    }

    // A player without stored data gets an empty map and success.
    std::string readData(std::int64_t player, PlayerData& out) {
        Statement& s = statements_.readData;
        s.reset();
        s.bind(1, player);
        int rc;
        while ((rc = s.step()) == SQLITE_ROW)
            out[s.columnText(0)] = s.columnText(1);
        return rc == SQLITE_DONE ? std::string() : failure("cannot read the player data");
    }

    std::string rename(std::int64_t player, const std::string& name) {
        Statement& s = statements_.setName;
        s.reset();
        if (!s.bind(1, name) || !s.bind(2, player) || !s.run())
            return failure("cannot store the display name");
        // SQLite counts a matched row as changed even if the name was the same, so 0 means that no
        // account has this id.
        return sqlite3_changes(db_) == 1 ? std::string() : "the logged-in account is gone";
    }

private:
    explicit Store(sqlite3* db) : db_(db) {}

    // Compiles every statement once for the life of the connection. The numbers ?1, ?2 and ?3 are
    // the positions that the methods above bind, so both must change together.
    bool prepareStatements() {
        Statements& s = statements_;
        s.begin = Statement(db_, "BEGIN IMMEDIATE");
        s.commit = Statement(db_, "COMMIT");
        s.rollback = Statement(db_, "ROLLBACK");
        s.findAccount = Statement(db_, "SELECT id FROM accounts WHERE title = ?1 AND custom_id = ?2");
        s.addAccount =
            Statement(db_, "INSERT INTO accounts(title, custom_id, display_name) VALUES(?1, ?2, '')");
        // `value` is the stored number and `excluded.value` the one sent: with 120 stored, 90
        // leaves 120 and 150 replaces it. The first value of a player is inserted as it is.
        s.raiseStatistic = Statement(db_, "INSERT INTO statistics(name, account, value) VALUES(?1, ?2, ?3) "
                                          "ON CONFLICT(name, account) DO UPDATE SET value = "
                                          "max(value, excluded.value)");
        // Ties go to the lower account id, which keeps the order the same from page to page. The
        // order matches the index statistics_by_rank.
        s.readBoard = Statement(db_, "SELECT a.display_name, s.value FROM statistics s JOIN accounts a ON "
                                     "a.id = s.account WHERE s.name = ?1 ORDER BY s.value DESC, s.account "
                                     "LIMIT ?2 OFFSET ?3");
        s.writeData =
            Statement(db_, "INSERT OR REPLACE INTO player_data(account, key, value) VALUES(?1, ?2, ?3)");
        s.readData = Statement(db_, "SELECT key, value FROM player_data WHERE account = ?1 ORDER BY key");
        s.setName = Statement(db_, "UPDATE accounts SET display_name = ?1 WHERE id = ?2");
        for (Statement* st : {&s.begin, &s.commit, &s.rollback, &s.findAccount, &s.addAccount,
                              &s.raiseStatistic, &s.readBoard, &s.writeData, &s.readData, &s.setName})
            if (!st->ok())
                return false;
        return true;
    }

    // Reads the connection's last error, so it must be called before another statement runs on it.
    std::string failure(const std::string& what) { return problemOf(db_, what).reason; }
    // The queries that can be left on a row. A new SELECT among the statements belongs in this
    // list, so that transaction() resets it before the commit.
    std::array<Statement*, 3> reads() {
        return {&statements_.findAccount, &statements_.readBoard, &statements_.readData};
    }

    struct Statements {
        Statement begin, commit, rollback, findAccount, addAccount, raiseStatistic, readBoard, writeData,
            readData, setName;
    };
    sqlite3* db_;
    Statements statements_;
};

// The configured delay passes through setDelay, so 0 or a negative number becomes 1 frame.
LocalBackend::LocalBackend(Config config)
    : config_(std::move(config)), delay_(config_.delayFrames), titleId_(config_.titleId) {
    setDelay(delay_);
}

// Defined here because Store is an incomplete type in the header and the unique_ptr needs it whole
// to delete it.
LocalBackend::~LocalBackend() = default;

// One bit per call: GetLeaderboard has the value 2 and so uses 1 << 2 = 4. The bit is read when an
// answer is due, so calls already waiting are affected too.
void LocalBackend::setFailing(Call call, bool failing) {
    unsigned bit = 1u << static_cast<unsigned>(call);
    failing_ = failing ? failing_ | bit : failing_ & ~bit;
}

void LocalBackend::setAllFailing(bool failing) {
    failing_ = failing ? ~0u : 0u;
}

// A damaged file is kept aside and a fresh backend started, as the saved game is; a file another
// program holds is only refused for now.
LocalBackend::Store* LocalBackend::store(std::string& why) {
    // Only a successful open is remembered; after a failure the next answer tries again.
    if (store_)
        return store_.get();
    if (config_.file.empty()) {
        why = "no backend file is set";
        return nullptr;
    }
    Store::Opened first = Store::open(config_.file);
    // The file is moved only if it exists and its problem is not that it is in use, as that may
    // pass. A path that could not be created leaves nothing to move.
    if (!first.store && !first.problem.inUse && std::filesystem::exists(config_.file)) {
        std::filesystem::path aside = moveAside(config_.file);
        if (aside.empty()) {
            why = "the backend file cannot be used (" + first.problem.reason + ") and cannot be moved aside";
            log::error("{}", why);
            return nullptr;
        }
        log::error(
            "the backend file '{}' cannot be used ({}); it was kept as '{}' and a new backend was started",
            config_.file.string(), first.problem.reason, aside.string());
        first = Store::open(config_.file);
    }
    if (!first.store) {
        why = "the backend file cannot be used: " + first.problem.reason;
        return nullptr;
    }
    store_ = std::move(first.store);
    return store_.get();
}

// The queued closure captures `this`, but the queue is a member: answers still waiting when the
// backend is destroyed are dropped, and neither `done` nor `failed` runs for them.
void LocalBackend::answer(Call call, std::function<std::string(Store&)> work, Done done, Failed failed) {
    answers_.post(delay_,
                  [this, call, work = std::move(work), done = std::move(done), failed = std::move(failed)] {
                      std::string why;
                      // A call set to fail is refused before store() is asked, so it neither opens
                      // nor creates the file.
                      if (failing_ & (1u << static_cast<unsigned>(call)))
                          why = "refused for a test";
                      else if (Store* s = store(why))
                          why = s->transaction([&] { return work(*s); });
                      // By now the transaction has ended, so the completion runs with no lock held
                      // on the file and may send further calls.
                      if (why.empty())
                          done();
                      else
                          failed(errorOf(call, why));
                  });
}

void LocalBackend::loginWithCustomId(const std::string& customId, bool createAccount, Done done,
                                     Failed failed) {
    // The title is copied when the log-in is sent; setting another one later does not change a
    // log-in under way.
    std::string title = titleId_;
    auto logged = std::make_shared<std::int64_t>(0);
    answer(
        Call::Login,
        [title, customId, createAccount, logged](Store& s) {
            if (title.empty())
                return std::string("no title id is set");
            if (customId.empty())
                return std::string("the custom identifier is empty");
            return s.login(title, customId, createAccount, *logged);
        },
        [this, logged, done = std::move(done)] {
            // Set before `done` runs, so whatever that routine starts already acts for the new
            // player. A failed log-in leaves the previous player in place.
            player_ = *logged;
            done();
        },
        std::move(failed));
}

void LocalBackend::updateStatistics(std::vector<StatisticUpdate> statistics, Done done, Failed failed) {
    answer(
        Call::UpdateStatistics,
        [this, statistics = std::move(statistics)](Store& s) {
            // An update sent right after a log-in with the same delay is answered after it, so it
            // finds the player set.
            return player_ ? s.raise(player_, statistics) : std::string("not logged in");
        },
        std::move(done), std::move(failed));
}

void LocalBackend::getLeaderboard(const std::string& statistic, int start, int maxCount,
                                  std::function<void(const Leaderboard&)> done, Failed failed) {
    auto board = std::make_shared<Leaderboard>();
    answer(
        Call::GetLeaderboard,
        [statistic, start, maxCount, board](Store& s) {
            // Only the range is checked here: a board can be read without a log-in.
            if (start < 0 || maxCount < 0 || maxCount > kMaxEntries)
                return std::string("a board is read from place 0 on, at most 100 entries at a time");
            return s.board(statistic, start, maxCount, *board);
        },
        [board, done = std::move(done)] { done(*board); }, std::move(failed));
}

void LocalBackend::updateUserData(PlayerData data, Done done, Failed failed) {
    answer(
        Call::UpdateUserData,
        [this, data = std::move(data)](Store& s) {
            return player_ ? s.storeData(player_, data) : std::string("not logged in");
        },
        std::move(done), std::move(failed));
}

void LocalBackend::getUserData(std::function<void(const PlayerData&)> done, Failed failed) {
    auto data = std::make_shared<PlayerData>();
    answer(
        Call::GetUserData,
        [this, data](Store& s) {
            return player_ ? s.readData(player_, *data) : std::string("not logged in");
        },
        [data, done = std::move(done)] { done(*data); }, std::move(failed));
}

void LocalBackend::updateDisplayName(const std::string& displayName, Done done, Failed failed) {
    answer(
        Call::UpdateDisplayName,
        [this, displayName](Store& s) {
            return player_ ? s.rename(player_, displayName) : std::string("not logged in");
        },
        std::move(done), std::move(failed));
}

} // namespace ks
