/*
 * Blocks SIGINT and SIGTERM and collects them through a signalfd, which raised() polls between
 * frames and sleepFor() waits on. Once read, a signal stays noted in raised_. The mask belongs to
 * the calling thread and is inherited by threads it starts later, so construct this before
 * starting others.
 */
#include "app/stop_signal.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace ks::app {

namespace {

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

timespec toTimespec(std::chrono::nanoseconds d) {
    return {static_cast<time_t>(d.count() / 1000000000), static_cast<long>(d.count() % 1000000000)};
}

} // namespace

StopSignal::StopSignal() {
    sigset_t set = stopSignals();
    // Blocking comes first: an unblocked signal would still take its default action instead of
    // waiting for the descriptor.
    if (pthread_sigmask(SIG_BLOCK, &set, &oldMask_) != 0) {
        log::warn("cannot catch SIGINT and SIGTERM; they will end the run at once");
        return;
    }
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        log::warn("cannot catch SIGINT and SIGTERM; they will end the run at once");
        // Without the descriptor, signals left blocked would never end the run.
        pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
}

StopSignal::~StopSignal() {
    if (fd_ < 0)
        return;
    close(fd_);
    pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
}

bool StopSignal::raised() {
    if (raised_ || fd_ < 0)
        return raised_;
    // A read is a system call, which frames back to back would pay thousands of times a second; a
    // signal is noticed within a few milliseconds all the same.
    auto now = std::chrono::steady_clock::now();
    if (now - lastRead_ < kReadEvery)
        return false;
    lastRead_ = now;
    return readSignal();
}

// The descriptor does not block, so with nothing pending the read fails and raised_ keeps its
// value.
bool StopSignal::readSignal() {
    signalfd_siginfo info;
    if (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        log::info("signal {} received; ending the run", info.ssi_signo);
        raised_ = true;
    }
    return raised_;
}

bool StopSignal::sleepFor(std::chrono::nanoseconds duration) {
    if (duration.count() > 0) {
        timespec ts = toTimespec(duration);
        if (fd_ < 0) {
            nanosleep(&ts, nullptr);
        } else {
            // ppoll only wakes the sleep early; the readSignal below consumes the signal.
            pollfd p{fd_, POLLIN, 0};
            ppoll(&p, 1, &ts, nullptr);
        }
    }
    return raised_ || (fd_ >= 0 && readSignal());
}

} // namespace ks::app
