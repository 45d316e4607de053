// Internal to the harness: one child process started with fork/exec and
// always reaped, so no test leaves a zombie or a stray server behind.
#pragma once

#include "XHarness.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace veltrisa::xharness {

struct ChildLaunch {
    std::vector<std::string> argv;           // argv[0] is the program path
    std::string workingDirectory;            // empty: keep ours
    std::map<std::string, std::string> env;  // set on top of our environment
    std::string outputPath;                  // stdout and stderr, truncated
    int inheritedFd = -1;                    // one extra descriptor the child keeps
};

class ChildProcess {
public:
    // Throws std::runtime_error when the output file cannot be opened, the
    // working directory cannot be entered or the program cannot be executed.
    explicit ChildProcess(const ChildLaunch& launch);
    ~ChildProcess();  // SIGKILL and reap if still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    std::optional<ExitStatus> waitForExit(Milliseconds timeout);
    // SIGTERM, then SIGKILL if it has not ended after grace; always reaps.
    ExitStatus stop(Milliseconds grace);

private:
    std::optional<ExitStatus> reapIfExited();

    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

std::string readWholeFile(const std::string& path);

}  // namespace veltrisa::xharness
