/*
 * Checks what the garage initialiser saves on a first run: the keys, their values, how often each
 * is written, and what survives when the process is killed. Garage wraps the world's preference
 * store in a WatchedStore, and the initialiser does its work in the frame that startScene plays,
 * so killAtWrite has to be set before that call. expectFirstRunSave judges the resulting entries,
 * partly against the key table. The last test forks, lets the child die by SIGKILL, and reads the
 * save folder back in the parent.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/prefs/save_game.h"
#include "engine/ui/text.h"
#include "game/common/key_table.h"
#include "game/common/keys.h"
#include "game/paint/sliderpaintchange.h"
#include "tests/engine/prefs/temp_dir.h"

using namespace ks;
using namespace ks::keys;

namespace {

// Counts the writes that reach the store and, when asked, kills the process at one of them.
struct WatchedStore : PreferenceStore {
    explicit WatchedStore(std::unique_ptr<PreferenceStore> store) : inner(std::move(store)) {}
    std::int32_t getInt(const std::string& k) const override { return inner->getInt(k); }
    float getFloat(const std::string& k) const override { return inner->getFloat(k); }
    std::string getString(const std::string& k) const override { return inner->getString(k); }
    // The comma runs wrote() before the inner store is touched, so a kill at write n leaves only n
    // - 1 writes handed on: at 300, the inner store has received 299.
    void setInt(const std::string& k, std::int32_t v) override { wrote(), inner->setInt(k, v); }
    void setFloat(const std::string& k, float v) override { wrote(), inner->setFloat(k, v); }
    void setString(const std::string& k, const std::string& v) override { wrote(), inner->setString(k, v); }
    bool hasKey(const std::string& k) const override { return inner->hasKey(k); }
    void deleteKey(const std::string& k) override { wrote(), inner->deleteKey(k); }
    void deleteAll() override { inner->deleteAll(); }
    void commit() override { inner->commit(); }
    std::map<std::string, PrefValue> entries() const override { return inner->entries(); }
    void wrote() {
        if (++writes == killAtWrite)
            raise(SIGKILL);
    }
    std::unique_ptr<PreferenceStore> inner;
    int writes = 0;
    // The count is at least 1 when compared, so -1 matches no write and the process lives through
    // them all.
    int killAtWrite = -1;
};

// The garage as the initialiser sees it: the paint button and, unless left out, the name label.
struct Garage {
    explicit Garage(bool withNameText = true, std::unique_ptr<PreferenceStore> store = nullptr) {
        auto watched =
            std::make_unique<WatchedStore>(store ? std::move(store) : std::make_unique<MemoryPreferences>());
        // Taken before the move below hands the wrapper to the world, because watched is empty
        // afterwards.
        prefs = watched.get();
        world.setPrefs(std::move(watched));
        world.random().seed(7);
        world.build([&] {
            if (withNameText)
                nameText = &world.create("nametext").addComponent<Text>();
            editor = &world.create("savepaintbutton").addComponent<sliderpaintchange>();
        });
    }
    void startScene() { world.frame(1.0f / 60.0f); }

    World world;
    WatchedStore* prefs = nullptr;
    Text* nameText = nullptr;
    sliderpaintchange* editor = nullptr;
};

// Each bike takes 28 keys: 4 surfaces with 3 colour components make 12, 4 tunings make 16, and 6
// old parts with two keys each add the last 12. The other terms are keys that belong to no single
// bike. A surface or part added to the first run changes the 28.
constexpr int kFirstRunWrites = 1 + sliderpaintchange::kFirstRunBikes * 28 + 5 + 2;

void expectFirstRunSave(const std::map<std::string, PrefValue>& save) {
    // A missing key and one stored as another type both read as -1, which no colour or tuning
    // check below accepts, so a wrong type fails just as an absent key does.
    auto f = [&](const std::string& key) {
        auto it = save.find(key);
        return it != save.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                             : -1.0f;
    };
    auto i = [&](const std::string& key) {
        auto it = save.find(key);
        return it != save.end() && std::holds_alternative<std::int32_t>(it->second)
                   ? std::get<std::int32_t>(it->second)
                   : -1;
    };
    EXPECT_EQ(save.size(), static_cast<std::size_t>(kFirstRunWrites));
    EXPECT_EQ(i("varit"), 1);
    std::set<float> bodies;
    for (int b = 0; b < sliderpaintchange::kFirstRunBikes; ++b) {
        SCOPED_TRACE("bike " + std::to_string(b));
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(f(colour(b, Surface::Chassis, c)), 0.1f);
            EXPECT_EQ(f(colour(b, Surface::Rim1, c)), 0.1f);
            EXPECT_EQ(f(colour(b, Surface::Rim2, c)), c == 2 ? 0.3f : 0.1f);
            float body = f(colour(b, Surface::Body, c));
            EXPECT_GE(body, 0.1f);
            EXPECT_LE(body, 0.9f);
            bodies.insert(body);
            EXPECT_EQ(save.count(colour(b, Surface::Seat, c)), 0u);
        }
        for (Tuning t : {Tuning::Nitro, Tuning::Camshaft, Tuning::Wheel, Tuning::Air})
            EXPECT_EQ(f(tuning(b, t)), 1.0f);
        for (OldPart p : {OldPart::Rim, OldPart::Exhaust, OldPart::Brake, OldPart::Suspension, OldPart::Turbo,
                          OldPart::Nitro}) {
            EXPECT_EQ(i(oldPart(b, p)), 1);
            EXPECT_EQ(i(oldPartPaid(b, p)), 1);
        }
    }
    // The set folds equal values together, so a draw shared between components or bikes shrinks
    // it.
    EXPECT_GT(bodies.size(), 50u) << "every body component is its own draw";
    // The fixed keys the table says the first run writes, with their first values.
    for (const FixedKey& k : kFixedKeys) {
        if (k.origin != KeyOrigin::FirstRun)
            continue;
        ASSERT_EQ(save.count(std::string(k.name)), 1u) << k.name;
        if (auto* v = std::get_if<float>(&k.first)) {
            EXPECT_EQ(f(std::string(k.name)), *v) << k.name;
        }
        if (auto* v = std::get_if<std::int32_t>(&k.first)) {
            EXPECT_EQ(i(std::string(k.name)), *v) << k.name;
        }
    }
    const std::string* name = std::get_if<std::string>(&save.at("myname"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(std::regex_match(*name, std::regex("Gamer[0-9]{1,7}"))) << *name;
    EXPECT_EQ(save.at("enemyname30"), PrefValue(*name));
}

} // namespace

TEST(sliderpaintchange, FirstGarageStartFillsAnEmptySave) {
    Garage g;
    g.startScene();
    auto save = g.world.prefs().entries();
    expectFirstRunSave(save);
    // The save also holds exactly this many keys, so the two checks together show that no key is
    // written twice.
    EXPECT_EQ(g.prefs->writes, kFirstRunWrites);
    EXPECT_EQ(g.nameText->text, std::get<std::string>(save.at("myname")));
    for (const char* absent : {"coins", "mopo", "0parts1", "0seatcolor1", "unlocked1"})
        EXPECT_FALSE(g.world.prefs().hasKey(absent)) << absent;
}

TEST(sliderpaintchange, LaterStartsWriteNothing) {
    Garage g;
    g.startScene();
    g.world.prefs().setFloat(colour(3, Surface::Body, 1), 0.5f);
    g.world.prefs().setString("myname", "Rider");
    auto before = g.world.prefs().entries();
    // Read after the two edits above, which count as writes themselves. The counter catches a
    // rewrite of an unchanged value, which comparing the entries would miss.
    int writes = g.prefs->writes;
    g.editor->alustavarit();
    g.editor->call("alustavarit");
    EXPECT_EQ(g.prefs->writes, writes);
    EXPECT_EQ(g.world.prefs().entries(), before);
}

TEST(sliderpaintchange, AGarageWithoutTheNameLabelStillGetsAWholeSave) {
    Garage g(false);
    g.startScene();
    expectFirstRunSave(g.world.prefs().entries());
}

TEST(sliderpaintchange, AFirstStartCutShortLeavesTheSaveEmpty) {
    // The process dies at one of the initialiser's writes, or right after the frame that made them.
    const int killAt[] = {1, 2, 300, kFirstRunWrites, -1};
    // At kFirstRunWrites all writes but the last have been handed on, yet the save must still read
    // back empty: the first run becomes durable as a whole or not at all. At -1 the frame
    // completes, and the full save must already be durable when it returns.
    for (int at : killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(at));
        test::TempDir dir;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Garage g(true, openSaveGame(dir.path()).store);
            g.prefs->killAtWrite = at;
            g.startScene();
            // Ends the child when no write killed it. SIGKILL runs no destructors, so nothing is
            // flushed late, the child's copy of dir cleans nothing up, and the child never goes on
            // into the rest of the test run.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        auto save = openSaveGame(dir.path()).store->entries();
        if (at < 0)
            expectFirstRunSave(save);
        else
            EXPECT_TRUE(save.empty()) << save.size() << " keys saved";
    }
}
