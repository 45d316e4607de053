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
}

XvfbDisplay::XvfbDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error_ = "no pipe for Xvfb";
        return;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        error_ = "could not fork Xvfb";
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return;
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
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    pid_ = pid;
    close(pipeEnds[1]);

    // The server writes its display number and a newline once it accepts
    // connections.
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    while (number.empty() || number.back() != '\n') {
        if (poll(&ready, 1, StartTimeoutMs) <= 0) {
            break;
        }
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1) {
            break;
        }
        number.push_back(c);
    }
    close(pipeEnds[0]);
    if (number.empty() || number.back() != '\n') {
        error_ = "Xvfb did not start (is it installed?)";
        return;
    }
    number.pop_back();
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

}  // namespace veltrisa::testing
