#include "engine/prefs/sqlite_preferences.h"

#include <bit>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_statement.h"

namespace ks {

using prefs::exec;
using prefs::Problem;
using prefs::problemOf;
using prefs::readable;
using prefs::singleInt;
using prefs::singleText;
using prefs::Statement;

namespace {

// Marks a file as ours, so a database of another program is never taken for a saved game.
constexpr std::int64_t kApplicationId = 0x4B53'5356; // "KSSV"
// The one table of a saved game, as SQLite keeps its text.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// Kinds as stored: the index of the value in PrefValue.
constexpr std::int64_t kIntKind = 0;
constexpr std::int64_t kFloatKind = 1;
constexpr std::int64_t kStringKind = 2;

// The stored value of one row, or nullopt when kind and value disagree.
std::optional<PrefValue> decode(std::int64_t kind, const Statement& row) {
    int type = row.columnType(2);
    if (kind == kStringKind && type == SQLITE_TEXT)
        return PrefValue(row.columnText(2));
    if (type != SQLITE_INTEGER)
        return std::nullopt;
    std::int64_t v = row.columnInt(2);
    if (kind == kIntKind && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return PrefValue(static_cast<std::int32_t>(v));
    // Floats are kept as their bit pattern: exact, and -0.0 and NaN survive, which REAL columns do not
    // promise.
    if (kind == kFloatKind && v >= 0 && v <= std::numeric_limits<std::uint32_t>::max())
        return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(v)));
    return std::nullopt;
}

std::int64_t encode(const PrefValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    return std::bit_cast<std::uint32_t>(std::get<float>(value));
}

// Exactly our schema, nothing more: without the key every commit would add rows and a later start read
// stale ones, and a trigger or view could make commits fail or crawl while the game thinks it saved.
std::optional<Problem> ours(sqlite3* db, bool& fresh) {
    auto id = singleInt(db, "PRAGMA application_id");
    if (id && *id != 0 && *id != kApplicationId)
        return Problem{"it is a database of another program"};
    auto objects = singleInt(db, "SELECT count(*) FROM sqlite_schema");
    if (!objects)
        return problemOf(db, "cannot list its tables");
    fresh = *objects == 0;
    if (fresh)
        return std::nullopt;
    Statement schema(db, "SELECT type, name, sql FROM sqlite_schema");
    if (!schema.ok() || schema.step() != SQLITE_ROW || schema.columnText(0) != "table" ||
        schema.columnText(1) != "prefs")
        return Problem{"it holds no saved-game table"};
    if (schema.columnText(2) != kCreateTable)
        return Problem{"its saved-game table is not the game's"};
    if (schema.step() != SQLITE_DONE)
        return Problem{"it holds more than the saved-game table"};
    return std::nullopt;
}

std::optional<Problem> prepare(sqlite3* db, bool fresh) {
    // A fresh save holds nothing yet, so its creation (the switch to the log and the empty table) is
    // not flushed to the disk: that alone took six waits for the disk at the first start. The values
    // written later are flushed as ever, at the checkpoints.
    if (fresh && !exec(db, "PRAGMA synchronous = OFF"))
        return problemOf(db, "cannot set its sync level");
    auto mode = singleText(db, "PRAGMA journal_mode = WAL");
    if (!mode || *mode != "wal")
        return problemOf(db, "cannot switch it to write-ahead logging");
    if (fresh &&
        !(exec(db, "BEGIN IMMEDIATE") && exec(db, kCreateTable) &&
          exec(db, "PRAGMA application_id = " + std::to_string(kApplicationId)) && exec(db, "COMMIT"))) {
        Problem p = problemOf(db, "cannot create the saved-game table");
        exec(db, "ROLLBACK");
        return p;
    }
    // NORMAL in WAL mode: a committed transaction survives a killed process.
    if (!exec(db, "PRAGMA synchronous = NORMAL"))
        return problemOf(db, "cannot set its sync level");
    return std::nullopt;
}

std::optional<Problem> load(sqlite3* db, std::vector<std::pair<std::string, PrefValue>>& values) {
    // The table is a tree on the key: its rows come in key order at no cost.
    Statement rows(db, "SELECT key, kind, value FROM prefs ORDER BY key");
    if (!rows.ok())
        return problemOf(db, "cannot read its values");
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        std::optional<PrefValue> value;
        if (rows.columnType(0) == SQLITE_TEXT && rows.columnType(1) == SQLITE_INTEGER)
            value = decode(rows.columnInt(1), rows);
        if (!value)
            return Problem{"the value under '" + rows.columnText(0) + "' has a bad kind"};
        values.emplace_back(rows.columnText(0), std::move(*value));
    }
    if (rc != SQLITE_DONE)
        return problemOf(db, "cannot read its values");
    return std::nullopt;
}

// Rows written by one run of the batch statement: a record ghost writes tens of thousands of keys in
// one commit, and each run of a statement costs far more than the row it writes.
constexpr int kBatchRows = 100;

/// `verb` ("INSERT", "INSERT OR REPLACE") of `rows` rows.
std::string rowsSql(std::string_view verb, int rows) {
    std::string sql = std::string(verb) + " INTO prefs(key, kind, value) VALUES(?, ?, ?)";
    for (int i = 1; i < rows; ++i)
        sql += ", (?, ?, ?)";
    return sql;
}

/// Binds one row from parameter `first` on.
bool bindRow(Statement& s, int first, const std::string& key, const PrefValue& value) {
    bool bound = s.bind(first, key) && s.bind(first + 1, static_cast<std::int64_t>(value.index()));
    if (auto* text = std::get_if<std::string>(&value))
        return bound && s.bind(first + 2, *text);
    return bound && s.bind(first + 2, encode(value));
}

/// A statement that writes one row and one that writes a batch of them.
struct Rows {
    Statement single, batch;

    bool ok() const { return single.ok() && batch.ok(); }

    /// Writes `rows` (in key order), a batch per run while enough are left.
    bool write(const PrefTable::Rows& rows) {
        std::size_t i = 0;
        for (; i + kBatchRows <= rows.size(); i += kBatchRows) {
            for (int r = 0; r < kBatchRows; ++r) {
                const PrefTable::Entry& row = *rows[i + static_cast<std::size_t>(r)];
                if (!bindRow(batch, 3 * r + 1, row.key, row.value)) {
                    batch.reset();
                    return false;
                }
            }
            if (!batch.run())
                return false;
        }
        for (; i < rows.size(); ++i) {
            if (!bindRow(single, 1, rows[i]->key, rows[i]->value) || !single.run()) {
                single.reset();
                return false;
            }
        }
        return true;
    }
};

} // namespace

struct SqlitePreferences::Connection {
    explicit Connection(sqlite3* handle) : db(handle) {}
    // close_v2 waits for the statements below, which are finalised after this body.
    ~Connection() { sqlite3_close_v2(db); }
    bool prepareWrites() {
        begin = Statement(db, "BEGIN IMMEDIATE");
        commit = Statement(db, "COMMIT");
        rollback = Statement(db, "ROLLBACK");
        upsert = Rows{Statement(db, rowsSql("INSERT OR REPLACE", 1)),
                      Statement(db, rowsSql("INSERT OR REPLACE", kBatchRows))};
        insert = Rows{Statement(db, rowsSql("INSERT", 1)), Statement(db, rowsSql("INSERT", kBatchRows))};
        clear = Statement(db, "DELETE FROM prefs");
        erase = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        return begin.ok() && commit.ok() && rollback.ok() && upsert.ok() && insert.ok() && clear.ok() &&
               erase.ok();
    }
    sqlite3* db;
    Statement begin, commit, rollback, clear, erase;
    /// Rows written over what the table holds, and rows written into an emptied table.
    Rows upsert, insert;
};

SqlitePreferences::Opened SqlitePreferences::open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    // One thread uses a store, so the connection goes without SQLite's locks around every call.
    int rc = sqlite3_open_v2(file.c_str(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto db = std::make_unique<Connection>(handle);
    if (rc != SQLITE_OK || !handle)
        return {nullptr, false, handle ? problemOf(handle, "cannot open it").reason : "cannot open it"};
    sqlite3_busy_timeout(handle, 250);
    // A damaged file must stay as it was: no checkpoint into it when the checks fail and it is closed.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool fresh = false;
    std::vector<std::pair<std::string, PrefValue>> values;
    std::optional<Problem> problem = readable(handle);
    if (!problem)
        problem = ours(handle, fresh);
    if (!problem && !fresh)
        problem = load(handle, values);
    if (!problem)
        problem = prepare(handle, fresh);
    if (!problem && !db->prepareWrites())
        problem = problemOf(handle, "cannot prepare its statements");
    if (problem)
        return {nullptr, problem->inUse, problem->reason};
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A commit waits for a lock only briefly: the frame goes on and the next commit tries again.
    sqlite3_busy_timeout(handle, 20);
    return {std::unique_ptr<SqlitePreferences>(new SqlitePreferences(std::move(db), file, std::move(values))),
            false,
            {}};
}

SqlitePreferences::SqlitePreferences(std::unique_ptr<Connection> db, std::filesystem::path file,
                                     std::vector<std::pair<std::string, PrefValue>> values)
    : db_(std::move(db)), file_(std::move(file)) {
    table_.load(std::move(values));
}

SqlitePreferences::~SqlitePreferences() {
    try {
        commit();
    } catch (const std::exception& e) {
        log::error("saving the game at close failed: {}", e.what());
    }
}

template <typename T> const T* SqlitePreferences::get(const std::string& key) const {
    const PrefTable::Entry* e = table_.find(key);
    return e ? std::get_if<T>(&e->value) : nullptr;
}

std::int32_t SqlitePreferences::getInt(const std::string& key) const {
    auto* v = get<std::int32_t>(key);
    return v ? *v : 0;
}

float SqlitePreferences::getFloat(const std::string& key) const {
    auto* v = get<float>(key);
    return v ? *v : 0.0f;
}

std::string SqlitePreferences::getString(const std::string& key) const {
    auto* v = get<std::string>(key);
    return v ? *v : std::string();
}

void SqlitePreferences::deleteKey(const std::string& key) {
    table_.erase(key);
}

void SqlitePreferences::deleteAll() {
    table_.clear();
    clearPending_ = true;
}

std::map<std::string, PrefValue> SqlitePreferences::entries() const {
    std::map<std::string, PrefValue> all;
    table_.forEachLive([&all](const PrefTable::Entry& e) { all.emplace(e.key, e.value); });
    return all;
}

void SqlitePreferences::commit() {
    if (table_.pendingCount() == 0 && !clearPending_)
        return;
    if (writePending()) {
        table_.markWritten();
        clearPending_ = false;
        if (failing_)
            log::info("saving the game works again");
        failing_ = false;
        return;
    }
    std::string why = sqlite3_errmsg(db_->db);
    if (!sqlite3_get_autocommit(db_->db))
        db_->rollback.run();
    if (!failing_)
        log::error("saving the game failed ({}); the changes are kept and saved at the next try", why);
    failing_ = true;
}

bool SqlitePreferences::writePending() {
    // When most of the table changes (a new record ghost, a save erased), emptying it and writing it
    // anew in key order costs half of writing each change over its old row.
    if (clearPending_ || 2 * table_.pendingValues() >= table_.size())
        return db_->begin.run() && db_->clear.run() && db_->insert.write(table_.liveInKeyOrder()) &&
               db_->commit.run();
    // In key order: the table is a tree on the key, and neighbouring keys land on the same pages.
    PrefTable::Rows changes = table_.pendingInKeyOrder();
    if (!db_->begin.run())
        return false;
    PrefTable::Rows rows;
    rows.reserve(changes.size());
    for (const PrefTable::Entry* c : changes) {
        if (c->live) {
            rows.push_back(c);
        } else if (!db_->erase.bind(1, c->key) || !db_->erase.run()) {
            db_->erase.reset();
            return false;
        }
    }
    return db_->upsert.write(rows) && db_->commit.run();
}

} // namespace ks
