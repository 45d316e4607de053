#pragma once

#include <filesystem>

namespace veltrisa {

// The absolute path of the running game's executable as the operating
// system reports it (on Linux and macOS with links resolved); empty when it
// cannot tell. The build picks the one source file that knows how on the
// system it builds for (cmake/SystemSources.cmake).
std::filesystem::path thisExecutablePath();

}  // namespace veltrisa
