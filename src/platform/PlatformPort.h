#pragma once

#include <memory>
#include <string>

#include "Port.h"

namespace veltrisa {

// The port of the platform this build is for: the backend folder the build
// compiles defines these (the desktop's SFML, or the browser's WebGL).

// Whether a window with these settings can open here, asked before the
// port is made: a graphics library may end the whole process, or crash,
// where it finds no display or no OpenGL. On false, `why` says what is
// wrong in a few words.
bool platformCanOpenWindow(const WindowSettings& settings, std::string& why);

std::unique_ptr<Port> makePlatformPort();

// Says that the game could not start, as `line` (one line, no line break at
// its end) on standard error, and also where the player looks when that is
// elsewhere: a message box titled as the window would have been on
// Windows, whose windowed programs have no console. Returns once it is
// said (the box closed).
void reportStartFailure(const WindowSettings& settings, const std::string& line);

}  // namespace veltrisa
