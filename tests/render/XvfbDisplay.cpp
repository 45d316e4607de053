#include "XvfbDisplay.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltrisa::testing {

namespace {

constexpr int StartTimeoutMs = 20000;
constexpr int Attempts = 8;

// Display numbers well above the ones people and scripts name by hand
// (:0, :1, :99 and so on), spread by process so that parallel tests rarely
// ask for the same one; a taken number just means another try.
int candidateDisplay(int attempt) { return 300 + static_cast<int>((getpid() * 7919L + attempt * 104729L) % 600); }

struct Started {
    pid_t pid = -1;
    std::string name;
};

// Starts Xvfb on the given display number and waits until it says it
// accepts connections: it writes the number to a pipe then. A server that
// cannot have the number exits, and the pipe closes empty.
Started startXvfb(int display) {
    Started started;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return started;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return started;
    }
    if (pid == 0) {
        // The server goes down with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(1);
        }
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const std::string number = ":" + std::to_string(display);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", number.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);

    std::string reply;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    while (reply.empty() || reply.back() != '\n') {
        char c = 0;
        if (poll(&ready, 1, StartTimeoutMs) <= 0 || read(pipeEnds[0], &c, 1) != 1) {
            break;
        }
        reply.push_back(c);
    }
    close(pipeEnds[0]);
    if (reply.empty() || reply.back() != '\n') {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return started;
    }
    reply.pop_back();
    started.pid = pid;
    started.name = ":" + reply;
    return started;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Started started = startXvfb(candidateDisplay(attempt));
        if (started.pid > 0) {
            pid_ = started.pid;
            name_ = started.name;
            setenv("DISPLAY", name_.c_str(), 1);
            return;
        }
    }
    error_ = "Xvfb did not start (is it installed?)";
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

}  // namespace veltrisa::testing
