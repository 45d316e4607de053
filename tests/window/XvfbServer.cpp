/*
 * Runs a private Xvfb process and owns it for the lifetime of one XvfbServer. The constructor
 * creates a log file and a pipe, launches Xvfb with the write end, waits on the read end for the
 * display number, then connects briefly to paint the root window. One deadline covers the launch,
 * the wait and the connection. A constructor that throws does not run the destructor, so the
 * failure path after the launch does its own stopping and unlinking.
 */
#include "ChildProcess.h"
#include "XHarness.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace veltrisa::xharness {
namespace {

using Clock = std::chrono::steady_clock;

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The <= lets the last entry be tried: for "a:b" (size 3) start takes 0, then 2, then 4, which
    // ends the loop.
    while (start <= directories.size()) {
        std::size_t end = directories.find(':', start);
        if (end == std::string::npos) end = directories.size();
        const std::string candidate = directories.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    throw std::runtime_error(program + " not found on PATH (Debian package: xvfb)");
}

std::string makeLogPath() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/veltrisa-xvfb-XXXXXX.log";
    // mkstemps fills in the six X's inside pattern itself, so pattern then holds the real file
    // name; 4 is the length of the ".log" suffix it must leave alone.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) throw std::runtime_error("cannot create Xvfb log " + pattern + ": " + std::strerror(errno));
    ::close(fd);
    return pattern;
}

// Xvfb writes the display number it chose to -displayfd once it accepts
// connections; an early end-of-file means it gave up.
std::optional<int> readDisplayNumber(int fd, Clock::time_point deadline) {
    std::string received;
    while (received.find('\n') == std::string::npos) {
        // Recomputed on every round, so interrupted calls and partial reads use up the same
        // deadline instead of starting a fresh timeout.
        const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd request{fd, POLLIN, 0};
        const int ready = ::poll(&request, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buffer[32];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    // The loop ends only with a newline in received, and atoi stops there: "99\n" gives 99.
    return std::atoi(received.c_str());
}

// Paints the root so that a window which has not drawn anything yet (SFML
// windows have no background of their own) shows rootBackground, and sets
// the X resources a desktop session would (xrdb's RESOURCE_MANAGER), if any.
bool paintRoot(const std::string& displayName, const std::string& resources, Clock::time_point deadline) {
    // Tries at least once, even if the deadline has already passed, then again every 20 ms until
    // it has.
    while (true) {
        if (Display* display = XOpenDisplay(displayName.c_str())) {
            const Rgba colour = XvfbServer::rootBackground;
            // Packs the channels for the 24-bit screen: (1, 2, 3) becomes 0x010203.
            const unsigned long pixel =
                (static_cast<unsigned long>(colour.r) << 16) | (static_cast<unsigned long>(colour.g) << 8) | colour.b;
            XSetWindowBackground(display, DefaultRootWindow(display), pixel);
            // Setting the background alone repaints nothing; the clear fills the root with the new
            // pixel.
            XClearWindow(display, DefaultRootWindow(display));
            if (!resources.empty()) {
                XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(resources.data()),
                                static_cast<int>(resources.size()));
            }
            // Waits for the server to process the requests, so the root is painted before the
            // caller sees true.
            XSync(display, False);
            XCloseDisplay(display);
            return true;
        }
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(Milliseconds(20));
    }
}

}  // namespace

XvfbServer::XvfbServer(Milliseconds startTimeout, ScreenSize screen, const std::string& resources,
                       const std::vector<std::string>& serverArguments)
    : logPath_(makeLogPath()) {
    const auto deadline = Clock::now() + startTimeout;
    int displayPipe[2];
    if (::pipe2(displayPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2 failed: ") + std::strerror(errno));
    }
    const int readEnd = displayPipe[0];
    const int writeEnd = displayPipe[1];

    ChildLaunch launch;
    // -noreset keeps the painted root when the last client disconnects.
    launch.argv = {
        findOnPath("Xvfb"), "-displayfd", std::to_string(writeEnd),
        "-screen",          "0",          std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24",
        "-nolisten",        "tcp",        "-noreset"};
    launch.argv.insert(launch.argv.end(), serverArguments.begin(), serverArguments.end());
    launch.outputPath = logPath_;
    launch.inheritedFd = writeEnd;
    try {
        // On failure both pipe ends are still open here and the log exists, so they are released
        // by hand before the exception goes on.
        process_ = std::make_unique<ChildProcess>(launch);
    } catch (...) {
        ::close(readEnd);
        ::close(writeEnd);
        ::unlink(logPath_.c_str());
        throw;
    }
    ::close(writeEnd);
    // The parent's copy of the write end has to be closed before this read; otherwise an Xvfb that
    // exits early would give no end-of-file and the wait would last until the deadline.
    const std::optional<int> displayNumber = readDisplayNumber(readEnd, deadline);
    ::close(readEnd);

    std::string failure;
    if (!displayNumber) {
        failure = "Xvfb did not report a display within " + std::to_string(startTimeout.count()) + " ms";
    } else {
        displayName_ = ":" + std::to_string(*displayNumber);
        if (!paintRoot(displayName_, resources, deadline)) failure = "cannot connect to Xvfb on " + displayName_;
    }
    // The order matters: stop the child so that its output is complete, read the log, and only
    // then delete it.
    if (!failure.empty()) {
        const ExitStatus status = process_->stop(Milliseconds(2000));
        const std::string log = readWholeFile(logPath_);
        ::unlink(logPath_.c_str());
        throw std::runtime_error(failure + "; Xvfb " + status.describe() + "; its output:\n" + log);
    }
}

pid_t XvfbServer::pid() const { return process_->pid(); }

XvfbServer::~XvfbServer() {
    // SIGTERM first: Xvfb then removes its lock file and socket.
    process_->stop(Milliseconds(3000));
    ::unlink(logPath_.c_str());
}

}  // namespace veltrisa::xharness
