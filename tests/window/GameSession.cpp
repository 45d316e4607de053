/*
 * Brings up an X server, the game on it, a connection to the same display, then the game's window
 * once it has drawn. If the window does not appear or draw in time, the exception carries the
 * program's state and output.
 */
#include "XHarness.h"

#include <algorithm>
#include <stdexcept>

namespace veltrisa::xharness {
namespace {

GameLaunch launchFor(const SessionOptions& options, const XvfbServer& server) {
    return GameLaunch{options.binary,  options.workingDirectory, server.displayName(),
                      options.logPath, options.arguments,        options.environment};
}

[[noreturn]] void failStart(GameProcess& process, const std::string& what) {
    std::string status = "still running";
    if (auto exit = process.waitForExit(Milliseconds(0))) status = exit->describe();
    throw std::runtime_error(what + " (the program " + status + "); its output:\n" + process.log());
}

WindowDriver findDrawnWindow(DisplayConnection& display, GameProcess& process, const SessionOptions& options) {
    const auto deadline = std::chrono::steady_clock::now() + options.windowTimeout;
    std::optional<WindowDriver> window = display.findWindowByTitle(options.windowTitle, options.windowTimeout);
    if (!window) failStart(process, "no window titled \"" + options.windowTitle + "\" appeared");
    // Finding and drawing share one deadline: with 10 s allowed and the window found after 4 s,
    // about 6 s are left. An overrun gives a negative rest, raised to 0 below.
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
    if (!window->waitUntilDrawn(std::max(left, Milliseconds(0)))) {
        failStart(process, "window \"" + options.windowTitle + "\" never drew a frame");
    }
    return *window;
}

}  // namespace

// Each member is built from earlier ones, so the class must declare them in this order.
GameSession::GameSession(const SessionOptions& options)
    : server_(std::chrono::seconds(15), options.screen, options.xResources),
      process_(launchFor(options, server_)),
      display_(server_.displayName()),
      window_(findDrawnWindow(display_, process_, options)) {}

}  // namespace veltrisa::xharness
