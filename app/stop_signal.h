#pragma once
// SIGINT and SIGTERM as a request to end the run: read from a descriptor instead of a handler, so the
// run finishes its frame, commits the save and exits normally.
#include <chrono>
#include <signal.h>

namespace ks::app {

class StopSignal {
public:
    /// Takes SIGINT and SIGTERM away from their default action for this object's lifetime.
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    /// True once either signal has arrived.
    bool raised();
    /// Sleeps for `duration` or until a signal arrives; true when one did.
    bool sleepFor(std::chrono::nanoseconds duration);

private:
    static constexpr std::chrono::milliseconds kReadEvery{5};
    bool readSignal();

    int fd_ = -1;
    std::chrono::steady_clock::time_point lastRead_{};
    bool raised_ = false;
    sigset_t oldMask_{};
};

} // namespace ks::app
