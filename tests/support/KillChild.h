#pragma once
// Kill tests: a forked child works and reports progress through a pipe until it is killed with
// SIGKILL at a chosen moment; the test then checks what the child left on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

namespace wr::test {

/// Runs `child` in a forked process with the write end of a pipe on which it reports int32
/// values (it should never return); kills it after `lifeMicros` and returns the last value it
/// reported, or `previous` when it reported none.
inline int32_t runAndKill(const std::function<void(int out)>& child, long lifeMicros,
                          int32_t previous) {
    int fds[2];
    if (pipe(fds) != 0) return previous;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(lifeMicros));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    int32_t reported = previous;
    for (int32_t v; read(fds[0], &v, sizeof v) == sizeof v;)
        reported = v;
    close(fds[0]);
    return reported;
}

} // namespace wr::test
