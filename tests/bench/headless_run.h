#pragma once
// Times whole headless runs of the kickstand binary, start to exit: `seconds` of game time in
// --fast frames, `script` fed as input, the saved-game entries `sets` written first, a fresh data
// folder for the benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace ks::bench {

inline void timeHeadlessRuns(benchmark::State& state, const std::string& seconds, const std::string& script,
                             const std::vector<std::string>& sets) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "run.txt") << script;
    std::vector<std::string> args = {KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     seconds,
                                     "--seed",
                                     "1",
                                     "--script",
                                     (dir / "run.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string()};
    for (const std::string& set : sets) {
        args.emplace_back("--set");
        args.emplace_back(set);
    }
    for (auto _ : state) {
        pid_t pid = test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
        if (pid < 0 || test::waitForExit(pid) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace ks::bench
