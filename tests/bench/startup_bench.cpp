// The kickstand binary from start to exit: one headless frame of the garage on a fresh data folder.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

// Starts the kickstand binary as a child process and waits for it, so an iteration spans the whole
// run. A failed start gives -1, which the benchmark's check for 0 treats like a failing exit.
int runOnce(const std::string& dataDir) {
    std::vector<std::string> args = {KS_KICKSTAND, "--headless", "--scene",    "garage",
                                     "--seconds",  "0",          "--data-dir", dataDir};
    pid_t pid = ks::test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
    return pid < 0 ? -1 : ks::test::waitForExit(pid);
}

void BM_StartToExitHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-bench-XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    int run = 0;
    for (auto _ : state) {
        // Each run gets a folder name not used before (0, 1, 2 under root), so none finds data
        // left by an earlier run.
        state.PauseTiming();
        std::string dataDir = (root / std::to_string(run++)).string();
        state.ResumeTiming();
        if (runOnce(dataDir) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartToExitHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
