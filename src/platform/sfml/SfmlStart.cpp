// Starting on a desktop other than Windows: a window can open where the
// display can be reached; SFML finds OpenGL there or says why itself, and
// standard error is where a terminal or the session's journal shows the
// game's messages.
#include <iostream>

#include "platform/PlatformPort.h"
#include "platform/os/Display.h"

namespace veltrisa {

bool platformCanOpenWindow(const WindowSettings& /*settings*/, std::string& why) { return displayAvailable(why); }

void reportStartFailure(const WindowSettings& /*settings*/, const std::string& line) { std::cerr << line << '\n'; }

}  // namespace veltrisa
