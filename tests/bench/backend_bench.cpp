// The local backend: the top 100 of a board of 100,000 accounts, and 1,000 statistic updates, each
// request answered in its own transaction as the game sends them.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "engine/core/world.h"
#include "services/backend/local_backend.h"
#include "tests/support/temp_dir.h"

namespace {

using ks::LocalBackend;

/// One client logged in on a fresh file; its answers come at the next frame.
struct Client {
    ks::test::TempDir dir;
    LocalBackend backend{LocalBackend::Config{dir / "backend.db", 1}};
    ks::World world;
    bool failed = false;

    Client() {
        backend.setTitleId("KS1");
        backend.loginWithCustomId(
            "bench-device", true, [] {}, onError());
        frame();
    }
    ks::GameBackend::Failed onError() {
        return [this](const ks::BackendError&) { failed = true; };
    }
    void frame() { backend.beginFrame(world); }
};

// The accounts and their times go in through SQLite in one transaction: through the client that would
// be 300,000 requests before the first measurement.
bool fill(const std::filesystem::path& file, int accounts) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* account = nullptr;
    sqlite3_stmt* time = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO accounts(title, custom_id, display_name) VALUES('KS1', ?1, ?2)", -1,
                       &account, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT INTO statistics(name, account, value) VALUES('time4', last_insert_rowid(), ?1)", -1,
        &time, nullptr);
    bool ok = account && time;
    for (int i = 0; ok && i < accounts; ++i) {
        std::string id = "device" + std::to_string(i), name = "Bomber" + std::to_string(i);
        sqlite3_bind_text(account, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(time, 1, -(8000 + (i * 7919) % 60000));
        ok = sqlite3_step(account) == SQLITE_DONE && sqlite3_step(time) == SQLITE_DONE;
        sqlite3_reset(account);
        sqlite3_reset(time);
    }
    sqlite3_finalize(account);
    sqlite3_finalize(time);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_BackendTop100Of100000(benchmark::State& state) {
    Client c;
    if (c.failed || !fill(c.dir / "backend.db", 100000)) {
        state.SkipWithError("cannot fill the backend");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        c.backend.getLeaderboard(
            "time4", 0, 100, [&](const ks::Leaderboard& b) { rows = b.entries.size(); }, c.onError());
        c.frame();
    }
    if (rows != 100 || c.failed)
        state.SkipWithError("the board did not answer with 100 rows");
}

void BM_Backend1000StatisticUpdates(benchmark::State& state) {
    Client c;
    int done = 0;
    std::int32_t value = -100000;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            c.backend.updateStatistics(
                {{"time4", ++value}}, [&] { ++done; }, c.onError());
        c.frame();
    }
    if (c.failed || done != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("an update was refused");
}

} // namespace

BENCHMARK(BM_BackendTop100Of100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backend1000StatisticUpdates)->Unit(benchmark::kMillisecond);
