#pragma once

#include <string>

namespace veltrisa {

// Whether the game can open a window here. The graphics library ends the
// whole process when it finds no display, so the game asks first and says
// what is wrong instead. On false, `why` says it in a few words.
bool displayAvailable(std::string& why);

}  // namespace veltrisa
