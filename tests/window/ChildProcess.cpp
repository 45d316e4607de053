/*
 * Starts a program in a forked child with its output sent to a file, then polls, waits for or
 * stops it. The constructor returns only once exec has succeeded; a failure before that comes back
 * through a close-on-exec pipe and is thrown as an exception. From then on the cached exit status
 * decides everything: once it is set, the pid has been reaped and is neither signalled nor waited
 * for again. Stopping and waiting both go through the same non-blocking check, and destruction
 * kills whatever is still running.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace veltrisa::xharness {
namespace {

// What the child reports through the exec pipe when it fails before exec.
struct LaunchFailure {
    int step;  // index into launchSteps
    int error;
};
// The order matters: the child sends its step as an index into this table, so 3 gives "cannot
// execute <program>: ...".
constexpr const char* launchSteps[] = {"redirect output of", "enter working directory for", "keep descriptor for",
                                       "execute"};

std::string errnoText(int error) { return std::strerror(error); }

// The environment is built before fork: only async-signal-safe calls are
// allowed between fork and exec.
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& overrides) {
    // An overridden variable is dropped here and appended below, so its name appears once: with
    // A=1 inherited and A set to 2, only A=2 remains.
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (overrides.count(name) == 0) merged.push_back(variable);
    }
    for (const auto& [name, value] : overrides) merged.push_back(name + "=" + value);
    return merged;
}

// The result points into the strings themselves, so they must outlive it unchanged. The closing
// null is how execve finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Owns one file descriptor and closes it when destroyed, also when the constructor below throws
// half-way. A value of -1 means nothing is owned, so a repeated reset does nothing.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

[[noreturn]] void failInChild(int writeEnd, int step) {
    // errno is saved first, since the write may change it. Leaving through _exit then skips the
    // exit handlers and stream buffers copied from the parent.
    const LaunchFailure failure{step, errno};
    [[maybe_unused]] ssize_t ignored = ::write(writeEnd, &failure, sizeof failure);
    ::_exit(127);
}

}  // namespace

std::string ExitStatus::describe() const {
    if (signal != 0) {
        return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    return "exited with code " + std::to_string(code);
}

// A file that cannot be opened gives an empty string, not an error.
std::string readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

ChildProcess::ChildProcess(const ChildLaunch& launch) {
    if (launch.argv.empty()) throw std::invalid_argument("ChildProcess: empty argv");
    const std::string& program = launch.argv.front();

    std::vector<std::string> args = launch.argv;
    std::vector<std::string> env = mergedEnvironment(launch.env);
    std::vector<char*> argPointers = pointersTo(args);
    std::vector<char*> envPointers = pointersTo(env);

    // Opened before the fork, so a relative output path counts from the caller's working
    // directory, while a relative program path is resolved after the child's chdir.
    Descriptor output(::open(launch.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (output.get() < 0) {
        throw std::runtime_error("cannot open output file " + launch.outputPath + " for " + program + ": " +
                                 errnoText(errno));
    }
    Descriptor devNull(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int execPipe[2];
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed: " + errnoText(errno));
    }
    Descriptor failureRead(execPipe[0]);
    Descriptor failureWrite(execPipe[1]);
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed for " + program + ": " + errnoText(errno));
    if (pid_ == 0) {
        // Dies with the test process, so a crashed test leaves no server or
        // game window running behind it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after the prctl call; a changed parent
        // pid shows that it died earlier.
        if (::getppid() != parent) ::_exit(127);
        // Copies made by dup2 lose the close-on-exec flag, so these three survive exec. Output and
        // errors share one file offset and do not overwrite each other.
        if (::dup2(devNull.get(), 0) < 0 || ::dup2(output.get(), 1) < 0 || ::dup2(output.get(), 2) < 0) {
            failInChild(failureWrite.get(), 0);
        }
        if (!launch.workingDirectory.empty() && ::chdir(launch.workingDirectory.c_str()) != 0) {
            failInChild(failureWrite.get(), 1);
        }
        if (launch.inheritedFd >= 0 && ::fcntl(launch.inheritedFd, F_SETFD, 0) != 0) {
            failInChild(failureWrite.get(), 2);
        }
        ::execve(program.c_str(), argPointers.data(), envPointers.data());
        failInChild(failureWrite.get(), 3);
    }

    // The pipe reaches end-of-file when exec closes it; a record means the
    // child failed before running the program.
    failureWrite.reset();
    LaunchFailure failure{};
    ssize_t got;
    do {
        // Had the parent kept its own write end open, this read would never see end-of-file after
        // a successful exec.
        got = ::read(failureRead.get(), &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = ExitStatus{127, 0};
        std::string message = std::string("cannot ") + launchSteps[failure.step] + " " + program;
        if (failure.step == 1) message += " (" + launch.workingDirectory + ")";
        throw std::runtime_error(message + ": " + errnoText(failure.error));
    }
}

ChildProcess::~ChildProcess() {
    // The pid check matters because kill treats zero and negative pids as process groups.
    if (status_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

std::optional<ExitStatus> ChildProcess::reapIfExited() {
    if (status_) return status_;
    int status = 0;
    // Returns 0 while the child is still running, which leaves the status empty.
    const pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
    if (reaped == pid_) {
        if (WIFSIGNALED(status)) {
            status_ = ExitStatus{0, WTERMSIG(status)};
        } else {
            status_ = ExitStatus{WEXITSTATUS(status), 0};
        }
    } else if (reaped < 0 && errno != EINTR) {
        throw std::runtime_error("waitpid(" + std::to_string(pid_) + ") failed: " + errnoText(errno));
    }
    return status_;
}

std::optional<ExitStatus> ChildProcess::waitForExit(Milliseconds timeout) {
    // Polling every 2 ms keeps measured exit times accurate enough for tests
    // without signal handlers or extra threads.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Checked before the deadline, so even a zero timeout notices a child that has already
        // exited.
        if (auto status = reapIfExited()) return status;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(Milliseconds(2));
    }
}

// Asks with SIGTERM first and uses SIGKILL only when the grace period runs out. The last wait has
// no timeout, since SIGKILL cannot be caught or ignored.
ExitStatus ChildProcess::stop(Milliseconds grace) {
    if (auto status = reapIfExited()) return *status;
    ::kill(pid_, SIGTERM);
    if (auto status = waitForExit(grace)) return *status;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = ExitStatus{0, SIGKILL};
    return *status_;
}

}  // namespace veltrisa::xharness
