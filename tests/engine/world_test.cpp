/*
 * Builds one object and follows its hooks through a shared log: awake comes when the build ends,
 * the other four in order within the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/fixture.h"

using namespace ks;
using ks::test::Recorder;

TEST(WorldLifecycle, HooksRunInEngineOrder) {
    World w;
    std::vector<std::string> log;
    w.build([&] {
        Object& o = w.create("a");
        o.addComponent<Recorder>().log = &log;
        EXPECT_TRUE(log.empty()) << "wake waits for the build to end";
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake"}));
    w.frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:start", "a:fixed", "a:update", "a:late"}));
}
