// Desktops whose windows need no display server to be named: a window can
// always be asked for, and any failure is the graphics library's to report.
#include "platform/os/DisplayAvailable.h"

namespace veltrisa {

bool displayAvailable(std::string&) { return true; }

}  // namespace veltrisa
