// A minute of riding, headless and as fast as it goes: the kickstand binary from start to exit with the gas
// held and the rider leaning back, on the plain course and on the time-attack track (its gates, its
// sampler and its ghost). Real time is 60 s, so 120 ms is 500 times faster than real time.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

int ride(const std::filesystem::path& dir, const char* maa) {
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
                                     "--set",
                                     maa,
                                     "--script",
                                     (dir / "ride.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string()};
    pid_t pid = ks::test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
    return pid < 0 ? -1 : ks::test::waitForExit(pid);
}

void rideAMinute(benchmark::State& state, const char* maa) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-ride-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "ride.txt") << "0.1 press Gas\n0.1 press shiftbutton\n";
    for (auto _ : state)
        if (ride(dir, maa) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    std::filesystem::remove_all(dir);
}
void BM_RideAMinuteHeadless(benchmark::State& state) {
    rideAMinute(state, "int:maa=999");
}
BENCHMARK(BM_RideAMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TimeAttackMinuteHeadless(benchmark::State& state) {
    // Laps of the track with a ghost: the second lap on replays the first.
    rideAMinute(state, "int:maa=1");
}
BENCHMARK(BM_TimeAttackMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
