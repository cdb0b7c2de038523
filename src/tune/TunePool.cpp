/*
 * Forks one child per setup and reads its JSON result back through a pipe. The parent alternates
 * between filling free worker slots and waiting in collect, until no setup and no worker is left.
 * The running map, keyed by the read end of each pipe, is the only record of live children:
 * startWorker adds an entry and collect erases it once the child is reaped. Results come in
 * finishing order, so each carries the index of its setup.
 */
#include "tune/TunePool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace wr {
namespace {

struct Worker {
    size_t index = 0;
    pid_t pid = -1;
    std::string output;
    std::filesystem::path log;
};

std::filesystem::path workerLog(const std::filesystem::path& scratch, size_t index) {
    return scratch / ("worker-" + std::to_string(index) + ".log");
}

/// The worker's side: its stdout and stderr go to its log, its result line to `fd`.
[[noreturn]] void workerMain(const RunSetup& setup, const std::filesystem::path& scratch,
                             const std::filesystem::path& log, int fd, const TuneRunFn& run) {
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::close(out);
    }
    // Invalid UTF-8 in a string is replaced rather than making dump throw, so odd text cannot cost
    // the whole result.
    std::string line =
        run(setup, scratch).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        // A write may take only part of the line, so the loop advances by what was accepted. A
        // failure exits with 1, which the parent reports as an error.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(1);
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::_exit(0);
}

std::string exitText(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    return "stopped";
}

/// The result of a finished worker: its line, or an error naming what went wrong.
nlohmann::json resultOf(const RunSetup& setup, Worker& w, int status) {
    // With exceptions off, broken or empty output parses to a discarded value, which is not an
    // object and so falls through to the error result.
    nlohmann::json r = nlohmann::json::parse(w.output, nullptr, false);
    bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (clean && r.is_object()) {
        std::error_code ec;
        std::filesystem::remove(w.log, ec);
        return r;
    }
    r = setupJson(setup);
    r["error"] = "the worker died (" + exitText(status) + "); its output: " + w.log.string();
    return r;
}

bool startWorker(const RunSetup& setup, size_t index, const std::filesystem::path& scratch,
                 const TuneRunFn& run, std::map<int, Worker>& running) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // Buffered text would otherwise be copied into the child and could be written a second time
    // from there.
    std::fflush(nullptr);
    Worker w{index, -1, {}, workerLog(scratch, index)};
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // This never returns, so the child cannot run on into the parent's code below.
        workerMain(setup, scratch, w.log, fds[1], run);
    }
    ::close(fds[1]);
    // The parent has just closed its write end: while any copy stays open, the read end never
    // reports end of file, and later workers would inherit it.
    w.pid = pid;
    running.emplace(fds[0], std::move(w));
    return true;
}

/// Reads what the workers wrote; hands the results of those that finished to `done`.
void collect(const std::vector<RunSetup>& setups, std::map<int, Worker>& running,
             const TuneResultFn& done) {
    // The descriptors are copied first, so erasing from the running map does not disturb the loop.
    std::vector<pollfd> fds;
    for (auto& [fd, w] : running)
        fds.push_back({fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) return; // interrupted: poll again
    char buf[4096];
    for (const auto& p : fds) {
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        ssize_t n = ::read(p.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        Worker& w = running.at(p.fd);
        // Each ready pipe gets one read per round, so a line of 10000 bytes takes at least three
        // rounds of up to 4096.
        if (n > 0) {
            w.output.append(buf, static_cast<size_t>(n));
            continue;
        }
        ::close(p.fd);
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // The index is copied because w refers into the map entry erased below. That entry must go
        // before another worker starts, since a new pipe may reuse the closed descriptor number.
        size_t index = w.index;
        nlohmann::json result = resultOf(setups[index], w, status);
        running.erase(p.fd);
        done(index, std::move(result));
    }
}

} // namespace

void runInWorkers(const std::vector<RunSetup>& setups, int jobs,
                  const std::filesystem::path& scratch, const TuneResultFn& done,
                  const TuneRunFn& run) {
    std::filesystem::create_directories(scratch);
    // Zero or negative jobs become 1; a negative number cast directly would turn into a huge
    // limit.
    size_t limit = static_cast<size_t>(jobs < 1 ? 1 : jobs);
    std::map<int, Worker> running;
    size_t next = 0;
    while (next < setups.size() || !running.empty()) {
        while (next < setups.size() && running.size() < limit) {
            if (!startWorker(setups[next], next, scratch, run, running)) {
                nlohmann::json r = setupJson(setups[next]);
                r["error"] = std::string("cannot start a worker: ") + std::strerror(errno);
                done(next, std::move(r));
            }
            ++next;
        }
        // If every start failed there is nothing to poll, and waiting without a timeout on no
        // descriptors would block forever.
        if (!running.empty()) collect(setups, running, done);
    }
}

} // namespace wr
