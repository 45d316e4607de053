/*
 * Turns a game launch into a child process writing to a log file, and passes waiting, pid and log
 * reading on to it.
 */
#include "ChildProcess.h"
#include "XHarness.h"

namespace veltrisa::xharness {

GameProcess::GameProcess(const GameLaunch& launch) : logPath_(launch.logPath) {
    ChildLaunch child;
    child.argv.push_back(launch.binary);
    child.argv.insert(child.argv.end(), launch.arguments.begin(), launch.arguments.end());
    child.workingDirectory = launch.workingDirectory;
    child.env = launch.environment;
    // Set after the copied environment, so the launch's display replaces a DISPLAY entry given
    // there.
    child.env["DISPLAY"] = launch.displayName;
    child.outputPath = launch.logPath;
    process_ = std::make_unique<ChildProcess>(child);
}

GameProcess::~GameProcess() = default;  // ChildProcess kills and reaps

std::optional<ExitStatus> GameProcess::waitForExit(Milliseconds timeout) { return process_->waitForExit(timeout); }

// A zero wait only polls; no status yet means still running.
bool GameProcess::isRunning() { return !process_->waitForExit(Milliseconds(0)); }

std::string GameProcess::log() const { return readWholeFile(logPath_); }

pid_t GameProcess::pid() const { return process_->pid(); }

}  // namespace veltrisa::xharness
