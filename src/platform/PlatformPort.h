#pragma once

#include <memory>

#include "Port.h"

namespace veltrisa {

// The port of the platform this build is for: the backend folder the build
// compiles defines it (the desktop's SFML, or the browser's WebGL).
std::unique_ptr<Port> makePlatformPort();

}  // namespace veltrisa
