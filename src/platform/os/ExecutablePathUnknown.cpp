#include "platform/os/ExecutablePath.h"

namespace veltrisa {

// A system with no reliable way for a program to name its own file
// (OpenBSD): the path stays unknown, and the game finds its images from the
// folder it was started in and the installed places only.
std::filesystem::path thisExecutablePath() { return {}; }

}  // namespace veltrisa
