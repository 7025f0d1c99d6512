// The kickstand binary from start to exit: one headless frame of the garage on a fresh data folder.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

int runOnce(const std::string& dataDir) {
    std::vector<std::string> args = {KS_KICKSTAND, "--headless", "--scene",    "garage",
                                     "--seconds",  "0",          "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, KS_KICKSTAND, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToExitHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-bench-XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    int run = 0;
    for (auto _ : state) {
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
