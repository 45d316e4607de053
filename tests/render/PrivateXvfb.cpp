/*
 * Forks a child that becomes Xvfb and learns through a pipe which display number it took. start()
 * blocks until a whole line arrives, then exports it as DISPLAY; end of file or a timeout counts
 * as failure, and stop() then reaps the child.
 */
#include "PrivateXvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace veltrisa::testing {

namespace {
// Xvfb writes the display number to this descriptor once it takes clients.
constexpr int DisplayFd = 3;
constexpr int StartTimeoutMs = 20000;

[[noreturn]] void runXvfb(int displayWriteEnd) {
    // The server goes when the test program goes, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the pipe is already on 3, closing it here would lose the reply.
    if (displayWriteEnd != DisplayFd) {
        dup2(displayWriteEnd, DisplayFd);
        close(displayWriteEnd);
    }
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit skips exit handlers and buffers inherited from the
    // parent.
    _exit(127);
}
}  // namespace

bool PrivateXvfb::start() {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for Xvfb";
        return false;
    }
    pid_ = fork();
    if (pid_ < 0) {
        error_ = "cannot fork for Xvfb";
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid_ == 0) {
        close(fds[0]);
        runXvfb(fds[1]);
    }
    // While this copy stayed open, a server that died early would give no end of file.
    close(fds[1]);

    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    // The timeout restarts for each byte; a reply of 99 and a newline becomes ":99".
    while (number.empty() || number.back() != '\n') {
        if (poll(&ready, 1, StartTimeoutMs) <= 0) {
            break;
        }
        char c = 0;
        if (read(fds[0], &c, 1) != 1) {
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        stop();
        return false;
    }
    number.pop_back();
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    return true;
}

void PrivateXvfb::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // A later call, such as the destructor's, then does nothing.
    pid_ = -1;
}

}  // namespace veltrisa::testing
