// A minute of riding, headless and as fast as it goes: the kickstand binary from start to exit with the gas
// held and the rider leaning back, on the plain course and on the time-attack track (its gates, its
// sampler and its ghost, replaying the lap before from the second run on). Real time is 60 s, so 120 ms
// is 500 times faster than real time.
#include "tests/bench/headless_run.h"

namespace {

void BM_RideAMinuteHeadless(benchmark::State& state) {
    ks::bench::timeHeadlessRuns(state, "60", "0.1 press Gas\n0.1 press shiftbutton\n",
                                {"int:arvospeed=150", "int:arvoacc=60"});
}
BENCHMARK(BM_RideAMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TimeAttackMinuteHeadless(benchmark::State& state) {
    ks::bench::timeHeadlessRuns(state, "60", "0.1 press Gas\n0.1 press shiftbutton\n",
                                {"int:arvospeed=150", "int:arvoacc=60", "int:maa=1"});
}
BENCHMARK(BM_TimeAttackMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
