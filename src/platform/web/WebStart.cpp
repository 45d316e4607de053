// Starting in a browser: the page is always there to draw on (whether it
// offers WebGL 2 the port finds out as it opens its window), and the page
// shows what the game writes to standard error.
#include <iostream>

#include "platform/PlatformPort.h"

namespace veltrisa {

bool platformCanOpenWindow(const WindowSettings& /*settings*/, std::string& /*why*/) { return true; }

void reportStartFailure(const WindowSettings& /*settings*/, const std::string& line) { std::cerr << line << '\n'; }

}  // namespace veltrisa
