#pragma once

#include <string>

namespace veltrisa {

// Whether the game can reach a display to open a window on: on X11 the one
// DISPLAY names; other desktops but Windows are taken to have one. The
// graphics library ends the whole process when it finds no display, so the
// game asks first and says what is wrong instead. On false, `why` says it
// in a few words. Not on Windows, whose desktop is always there: the SFML
// backend makes an OpenGL context there instead.
bool displayAvailable(std::string& why);

// The whole-number scale the desktop asks programs to draw at: 2 on a
// high-density screen set to 200 %, 1 on an ordinary one; never below 1.
int desktopPreferredScale();

}  // namespace veltrisa
