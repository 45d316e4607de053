#include "platform/os/ExecutablePath.h"

#include <mach-o/dyld.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace veltrisa {

// macOS names the executable through dyld, possibly through a symbolic link
// or with "." and ".." in it; realpath makes it the file's own absolute
// path, as Linux's /proc/self/exe gives it.
std::filesystem::path thisExecutablePath() {
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);  // only asks for the size
    std::string name(size, '\0');
    if (size == 0 || _NSGetExecutablePath(name.data(), &size) != 0) {
        return {};
    }
    char resolved[PATH_MAX];
    if (realpath(name.c_str(), resolved) == nullptr) {
        return {};
    }
    return std::filesystem::path(resolved);
}

}  // namespace veltrisa
