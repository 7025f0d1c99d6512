#include "engine/prefs/sqlite_preferences.h"

#include <algorithm>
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

std::optional<Problem> load(sqlite3* db, std::map<std::string, PrefValue>& values) {
    Statement rows(db, "SELECT key, kind, value FROM prefs");
    if (!rows.ok())
        return problemOf(db, "cannot read its values");
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        std::optional<PrefValue> value;
        if (rows.columnType(0) == SQLITE_TEXT && rows.columnType(1) == SQLITE_INTEGER)
            value = decode(rows.columnInt(1), rows);
        if (!value)
            return Problem{"the value under '" + rows.columnText(0) + "' has a bad kind"};
        values.emplace(rows.columnText(0), std::move(*value));
    }
    if (rc != SQLITE_DONE)
        return problemOf(db, "cannot read its values");
    return std::nullopt;
}

} // namespace

struct SqlitePreferences::Connection {
    explicit Connection(sqlite3* handle) : db(handle) {}
    // close_v2 waits for the statements below, which are finalised after this body.
    ~Connection() { sqlite3_close_v2(db); }
    bool prepareWrites() {
        begin = Statement(db, "BEGIN IMMEDIATE");
        commit = Statement(db, "COMMIT");
        rollback = Statement(db, "ROLLBACK");
        upsert = Statement(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        clear = Statement(db, "DELETE FROM prefs");
        erase = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        return begin.ok() && commit.ok() && rollback.ok() && upsert.ok() && clear.ok() && erase.ok();
    }
    sqlite3* db;
    Statement begin, commit, rollback, upsert, clear, erase;
};

SqlitePreferences::Opened SqlitePreferences::open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto db = std::make_unique<Connection>(handle);
    if (rc != SQLITE_OK || !handle)
        return {nullptr, false, handle ? problemOf(handle, "cannot open it").reason : "cannot open it"};
    sqlite3_busy_timeout(handle, 250);
    // A damaged file must stay as it was: no checkpoint into it when the checks fail and it is closed.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool fresh = false;
    std::map<std::string, PrefValue> values;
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
                                     std::map<std::string, PrefValue> values)
    : db_(std::move(db)), file_(std::move(file)), values_(values.begin(), values.end()) {}

SqlitePreferences::~SqlitePreferences() {
    try {
        commit();
    } catch (const std::exception& e) {
        log::error("saving the game at close failed: {}", e.what());
    }
}

std::int32_t SqlitePreferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    auto* v = it == values_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
}

float SqlitePreferences::getFloat(const std::string& key) const {
    auto it = values_.find(key);
    auto* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

std::string SqlitePreferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    auto* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

void SqlitePreferences::set(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, value);
    pending_.insert_or_assign(key, std::move(value));
}

void SqlitePreferences::deleteKey(const std::string& key) {
    if (values_.erase(key) != 0)
        pending_[key] = std::nullopt;
}

void SqlitePreferences::deleteAll() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
}

void SqlitePreferences::commit() {
    if (pending_.empty() && !clearPending_)
        return;
    if (writePending()) {
        pending_.clear();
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
    if (!db_->begin.run())
        return false;
    if (clearPending_ && !db_->clear.run())
        return false;
    // In key order: the table is a tree on the key, and neighbouring keys land on the same pages.
    std::vector<const std::pair<const std::string, std::optional<PrefValue>>*> order;
    order.reserve(pending_.size());
    for (const auto& entry : pending_)
        order.push_back(&entry);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : order) {
        const auto& [key, change] = *entry;
        if (!change) {
            if (!db_->erase.bind(1, key) || !db_->erase.run()) {
                db_->erase.reset();
                return false;
            }
            continue;
        }
        const PrefValue& value = *change;
        auto& up = db_->upsert;
        bool bound = up.bind(1, key) && up.bind(2, static_cast<std::int64_t>(value.index()));
        if (auto* text = std::get_if<std::string>(&value))
            bound = bound && up.bind(3, *text);
        else
            bound = bound && up.bind(3, encode(value));
        if (!bound || !up.run()) {
            up.reset();
            return false;
        }
    }
    return db_->commit.run();
}

} // namespace ks
