// A minute of riding, headless and as fast as it goes: the kickstand binary from start to exit with the gas
// held and the rider leaning back. Real time is 60 s, so 120 ms is 500 times faster than real time.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

int ride(const std::filesystem::path& dir) {
    std::vector<std::string> args = {KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     "60",
                                     "--seed",
                                     "1",
                                     "--set",
                                     "int:arvospeed=150",
                                     "--set",
                                     "int:arvoacc=60",
                                     "--script",
                                     (dir / "ride.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string()};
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

void BM_RideAMinuteHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-ride-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "ride.txt") << "0.1 press Gas\n0.1 press shiftbutton\n";
    for (auto _ : state)
        if (ride(dir) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RideAMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
