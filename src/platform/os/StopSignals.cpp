/*
 * Turns stop signals into a number that received() polls. The constructor blocks them and opens a
 * signalfd; the first successful read stores the signal and calls release(), which restores the
 * earlier mask. A negative fd_ means nothing is held.
 */
#include "platform/os/StopSignals.h"

#include "platform/runtime/Log.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wr {

sigset_t StopSignals::stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

StopSignals::StopSignals() {
    sigset_t set = stopSet();
    if (int err = pthread_sigmask(SIG_BLOCK, &set, &before_); err != 0) {
        logError(std::string("stop signals: cannot hold them back: ") + std::strerror(err));
        return;
    }
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        logError(std::string("stop signals: no signalfd: ") + std::strerror(errno));
        // Without a descriptor to read, signals left blocked would go unnoticed.
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
}

StopSignals::~StopSignals() {
    release();
}

void StopSignals::release() {
    // The destructor may call this after received() already did; the second call then does
    // nothing.
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

int StopSignals::received() {
    if (received_ != 0 || fd_ < 0) return received_;
    signalfd_siginfo info{};
    // The descriptor is non-blocking, so with no signal pending the read fails at once and the
    // result stays 0.
    if (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        received_ = static_cast<int>(info.ssi_signo);
        release();
    }
    return received_;
}

std::string StopSignals::name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "signal " + std::to_string(signal);
    }
}

} // namespace wr
