// The local analytics file: one whole JSON line per event, kept across runs, a damaged file kept aside, and a
// failing file that loses only the events it cannot take.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "services/analytics/local_analytics.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace ks {
namespace {

using Json = nlohmann::ordered_json;

// Opens a stream of its own, so it sees what has reached the file and nothing a writer still holds
// in its buffer. A last line without a newline is returned too, and a file that cannot be opened
// gives an empty vector, so the tests check the size before they index.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// dir must stay above file: members are initialised in declaration order and the path is built
// from the folder. The fixture makes just the path, not a file at it.
struct AnalyticsFile : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir / LocalAnalytics::kFileName;
};

TEST_F(AnalyticsFile, EachEventIsOneJsonLineWithItsValuesInOrderAndTyped) {
    {
        LocalAnalytics analytics({file});
        analytics.customEvent("bikesiin", {{"coinssei", 12500}, {"bike", 3}});
        analytics.customEvent("restart", {{"restart", std::string()}});
        // Written out as it is sent, not at the end.
        ASSERT_EQ(lines(file).size(), 2u);
    }
    LocalAnalytics again({file});
    again.customEvent("tracks", {{"track", 0}});
    // Two lines from the first writer, which is destroyed at the end of the block above, plus one
    // from this writer.
    auto written = lines(file);
    ASSERT_EQ(written.size(), 3u) << "a later run appends";
    Json first = Json::parse(written[0]);
    EXPECT_EQ(first["event"], "bikesiin");
    // ordered_json keeps the keys as they stand in the file, so comparing the dump checks order as
    // well as type. A plain json object would sort them and put bike first.
    EXPECT_EQ(first["data"].dump(), R"({"coinssei":12500,"bike":3})");
    EXPECT_TRUE(first["time"].get<std::string>().ends_with("Z"));
    EXPECT_EQ(Json::parse(written[1])["data"].dump(), R"({"restart":""})");
    EXPECT_EQ(Json::parse(written[2])["data"].dump(), R"({"track":0})");
}

TEST_F(AnalyticsFile, TextsThatNeedEscapingOrAreNotUtf8StayOneLine) {
    LocalAnalytics analytics({file});
    // A quote and a newline in the name, a control byte in the key, and two bytes that no UTF-8
    // text can hold in the value. Written raw, the newline would split the event and the count
    // below would be 2.
    analytics.customEvent("a\"b\nc", {{"k\x01", std::string("\xff\xfe")}});
    auto written = lines(file);
    ASSERT_EQ(written.size(), 1u);
    Json line = Json::parse(written[0]);
    EXPECT_EQ(line["event"], "a\"b\nc");
}

TEST_F(AnalyticsFile, ADamagedFileIsKeptAsideAndAFreshOneStarted) {
    const std::string good = R"({"time":"x","event":"restart","data":{"restart":""}})"
                             "\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", good + "garbage\n"},
        {"a torn last line", good + R"({"time":"x","event":"res)"},
        {"a line that is no event", good + "[1, 2]\n"},
        {"an event without data", R"({"event":"restart"})"
                                  "\n"},
    };
    for (const Case& c : cases) {
        // A folder per case, so the count of files kept aside cannot include one from the case
        // before.
        test::TempDir d;
        std::filesystem::path f = d / LocalAnalytics::kFileName;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the writer opens it.
        std::ofstream(f) << c.text;
        test::LogCapture log;
        LocalAnalytics analytics({f});
        analytics.customEvent("playday", {{"dayis", 2}});
        auto written = lines(f);
        // One line means that the good line went aside together with the bad one; nothing is
        // carried over into the fresh file.
        ASSERT_EQ(written.size(), 1u) << c.what;
        EXPECT_EQ(Json::parse(written[0])["event"], "playday") << c.what;
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(d.path()))
            if (entry.path().filename().string().starts_with("analytics.jsonl.damaged-")) {
                ++aside;
                std::ifstream in(entry.path());
                std::stringstream kept;
                kept << in.rdbuf();
                EXPECT_EQ(kept.str(), c.text) << c.what;
            }
        EXPECT_EQ(aside, 1) << c.what;
        EXPECT_EQ(log.count("is damaged; it was kept as"), 1) << c.what;
    }
    // A whole file is not damaged.
    std::ofstream(file) << good;
    LocalAnalytics analytics({file});
    analytics.customEvent("restart", {{"restart", std::string()}});
    EXPECT_EQ(lines(file).size(), 2u);
}

TEST_F(AnalyticsFile, AFailedWriteLosesOnlyThatEventAndIsLoggedOnce) {
    // One capture spans both halves of the test, so the counts add up: 1 after the full disk, 2
    // after the absent folder.
    test::LogCapture log;
    // A full disk: every write fails.
    LocalAnalytics full({"/dev/full"});
    for (int i = 0; i < 3; ++i)
        full.customEvent("restart", {{"restart", std::string()}});
    EXPECT_EQ(log.count("analytics: an event was lost"), 1);

    // A folder that is not there yet: the events sent meanwhile are lost, the ones after it are written.
    std::filesystem::path later = dir / "later" / LocalAnalytics::kFileName;
    LocalAnalytics analytics({later});
    analytics.customEvent("tracks", {{"track", 1}});
    analytics.customEvent("tracks", {{"track", 2}});
    EXPECT_EQ(log.count("analytics: an event was lost"), 2);
    std::filesystem::create_directory(dir / "later");
    // The same writer that lost two events succeeds here, so it has to try the file again on a
    // later event instead of giving up after the first failure.
    analytics.customEvent("tracks", {{"track", 3}});
    auto written = lines(later);
    // Tracks 1 and 2 are not held back for later: the file starts with track 3.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(Json::parse(written[0])["data"]["track"], 3);
    EXPECT_EQ(log.count("written to"), 1) << "the recovery is logged";
}

TEST(Analytics, WithoutAFileEveryEventIsDroppedWithOneWarning) {
    test::LogCapture log;
    LocalAnalytics analytics({});
    analytics.customEvent("restart", {{"restart", std::string()}});
    analytics.customEvent("restart", {{"restart", std::string()}});
    EXPECT_EQ(log.count("analytics: an event was lost"), 1);
}

} // namespace
} // namespace ks
