/*
 * Runs LocalWebPages as a system of a World and checks what reaches the opener program, with a
 * FakeOpener standing in to record its runs. Openers run beside the test, so the tests that start
 * one open their addresses first, let collect run frames until none is left, and then compare the
 * record or the log. Refused addresses start nothing and are checked without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "services/web_pages/local_web_pages.h"
#include "tests/support/fake_opener.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Frames until every opener has ended (at most ten seconds of real time).
void collect(World& world, LocalWebPages& pages) {
    // The frame gives the system its chance to notice that an opener has ended, and the sleep
    // gives the opener time to do so. Reaching the limit is not reported here; the checks after
    // the call have to show it.
    for (int i = 0; i < 1000 && pages.running() > 0; ++i) {
        world.frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(LocalWebPages, HandsTheOpenerTheAddressAsItsOneArgument) {
    FakeOpener opener;
    World world;
    auto& pages = world.addSystem(std::make_unique<LocalWebPages>(LocalWebPages::Config{}));
    // A shell that read the last two addresses would run their touch commands and create this
    // file.
    const std::string pwned = (opener.dir() / "pwned").string();
    const std::vector<std::string> addresses = {
        "https://kickstand.example.com/rate",
        "https://example.com/a page with spaces",
        "https://example.com/?q='single'&r=\"double\"",
        "https://example.com/;touch " + pwned,
        "https://example.com/$(touch " + pwned + ")`touch " + pwned + "`|touch " + pwned + "&&x",
    };
    for (const std::string& a : addresses)
        pages.open(a);
    collect(world, pages);
    std::vector<std::vector<std::string>> expected;
    // One inner list per run, holding that run's arguments. An address split at its spaces would
    // give a longer list and fail the comparison.
    for (const std::string& a : addresses)
        expected.push_back({a});
    // The openers run side by side and may finish in any order, so the comparison is made on
    // sorted runs.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opener.runs(expected.size()), expected);
    EXPECT_FALSE(std::filesystem::exists(pwned)) << "an address reached a shell";
}

TEST(LocalWebPages, AFailingOrMissingOpenerIsAWarningAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::string opener;
        int exitCode;
        const char* warning;
    };
    // In the first case the exit code 4 reappears in the warning. In the second no program starts,
    // so its 0 plays no part.
    const Case cases[] = {
        {"the opener fails", "xdg-open", 4, "could not open the page (exit status 4)"},
        {"no opener on the system", "kickstand-no-such-opener", 0, "cannot start kickstand-no-such-opener"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeOpener opener(c.exitCode);
        LogCapture log;
        World world;
        auto& pages = world.addSystem(
            std::make_unique<LocalWebPages>(LocalWebPages::Config{.addresses = {}, .opener = c.opener}));
        pages.open("https://example.com/");
        collect(world, pages);
        EXPECT_EQ(pages.running(), 0u);
        EXPECT_EQ(log.count(c.warning), 1);
        EXPECT_TRUE(log.errors().empty());
    }
}

TEST(LocalWebPages, OpensWebAddressesOnly) {
    FakeOpener opener;
    LogCapture log;
    World world;
    auto& pages = world.addSystem(std::make_unique<LocalWebPages>(LocalWebPages::Config{}));
    // Seven entries, matching the seven warnings below. The last is a web address but for its
    // leading space, so the text is judged as given, without trimming.
    for (const char* refused : {"", "-h", "--help https://example.com/", "file:///etc/passwd",
                                "/usr/bin/xterm", "javascript:alert(1)", " https://example.com/"})
        pages.open(refused);
    EXPECT_EQ(pages.running(), 0u);
    EXPECT_EQ(log.count("not a web address"), 7);
    EXPECT_FALSE(std::filesystem::exists(opener.record()));
}

} // namespace
