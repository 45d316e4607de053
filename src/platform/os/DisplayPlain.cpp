// Desktops whose windows need no display server to be named, and that say
// nothing of a scale the game can read: a window can always be asked for
// (any failure is the graphics library's to report), at scale 1.
#include "platform/os/Display.h"

namespace veltrisa {

bool displayAvailable(std::string&) { return true; }

int desktopPreferredScale() { return 1; }

}  // namespace veltrisa
