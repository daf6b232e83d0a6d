// A step run in a child process that is ended when it takes longer than a deadline: a step that
// would wait for ever (an open of a pipe that nobody opens from the other end) fails its case
// instead of holding up the run. The child shares the parent's files, so the parent looks at what
// the step left on disk; what it left in memory comes back as the text the step returns.
//
// The child has only the thread that forks: a caller whose pools may have threads lets them end
// first (QThreadPool::globalInstance()->waitForDone()), or a step that hands work to them waits.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <string>

namespace q2k::testing {

struct ChildRun {
    bool finished = false;  // the step returned within the deadline (the child ended with code 0)
    std::string report;     // what it returned
    std::string how;        // how the child ended, for a failing case's message
};

template <class Step>
ChildRun runWithin(unsigned seconds, Step&& step) {
    ChildRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        run.how = "no pipe";
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        run.how = "no child";
        return run;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGALRM, SIG_DFL);
        sigset_t alarmOnly;
        sigemptyset(&alarmOnly);
        sigaddset(&alarmOnly, SIGALRM);
        ::sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
        ::alarm(seconds);
        int code = 0;
        std::string report;
        try {
            report = step();
        } catch (const std::exception& e) {
            report = std::string("threw: ") + e.what();
            code = 3;
        } catch (...) {
            report = "threw";
            code = 3;
        }
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(pipeFds[1], report.data() + done, report.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // Nothing of the parent's is torn down here: the child only ends.
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.report.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        run.finished = WEXITSTATUS(status) == 0;
        run.how = "exited with " + std::to_string(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        run.how = WTERMSIG(status) == SIGALRM ? "still waiting after " + std::to_string(seconds) + " s"
                                              : "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return run;
}

}  // namespace q2k::testing
