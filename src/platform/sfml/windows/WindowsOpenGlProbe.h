#pragma once

#include <string>

#include "platform/WindowSettings.h"

namespace veltrisa::windows {

// Makes an OpenGL context on a hidden window with the pixel format the
// game's window asks for, as SFML will, and reads its extensions; false,
// saying at which step in `why`, when that fails. SFML 2.6 reads the
// extension list of its first context without checking that the context
// could be made current: where none can, the game would crash before its
// window shows instead of saying why.
bool openGlContextWorks(const WindowSettings& settings, std::string& why);

}  // namespace veltrisa::windows
