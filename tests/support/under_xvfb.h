#pragma once
// CI has no display: a GL test binary runs its own GL tests again inside a virtual one, and the test that
// does so passes when they all ran and passed there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/render/window.h"
#include "tests/support/process.h"
#include "tests/support/without_leak_check.h"

namespace ks::test {

/// Runs this binary's tests matching `filter` under xvfb-run, unless a display is present (they ran
/// directly) or this already is such a run (`childVariable` is set in it). `what` names them in the skip.
inline void rerunUnderXvfb(const std::string& filter, const char* childVariable, const std::string& what) {
    std::string why;
    if (std::getenv(childVariable) || displayAvailable(why))
        GTEST_SKIP() << "a display is present: the " << what << " ran directly";
    auto log = std::filesystem::temp_directory_path() /
               ("ks_xvfb_" + std::string(childVariable) + "_" + std::to_string(getpid()) + ".txt");
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    pid_t pid = -1;
    {
        WithoutLeakCheck noLeakCheck;
        setenv(childVariable, "1", 1);
        pid = startProcess({"xvfb-run", "-a", self, "--gtest_filter=" + filter},
                           {.out = log, .errToOut = true});
        unsetenv(childVariable);
    }
    if (pid < 0)
        GTEST_SKIP() << "no display and no xvfb-run";
    int code = waitForExit(pid);
    std::string output = readText(log);
    std::filesystem::remove(log);
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
    EXPECT_NE(output.find("PASSED"), std::string::npos) << output;
}

} // namespace ks::test
