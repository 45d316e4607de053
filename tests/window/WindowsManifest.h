// The manifest a Windows executable carries, read from its file on any
// system: the resource Windows reads before it starts the program.
#pragma once

#include <optional>
#include <string>

namespace veltrisa::xharness {

// The executable's manifest (resource type RT_MANIFEST, number 1, the one
// Windows reads for a program), in any language; nullopt when it has none.
// Throws std::runtime_error when the file is not a Windows executable whose
// resources can be read.
std::optional<std::string> executableManifest(const std::string& path);

}  // namespace veltrisa::xharness
