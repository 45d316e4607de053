#pragma once

#include <string>

namespace veltrisa {

// Whether the game can open a window here. The graphics library ends the
// whole process when it finds no display, so the game asks first and says
// what is wrong instead. On false, `why` says it in a few words. On
// Windows, a process that can make no OpenGL context first starts the game
// afresh, and ends with that start's status.
bool displayAvailable(std::string& why);

// The whole-number scale the desktop asks programs to draw at: 2 on a
// high-density screen set to 200 %, 1 on an ordinary one; never below 1.
int desktopPreferredScale();

}  // namespace veltrisa
