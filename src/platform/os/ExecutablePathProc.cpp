#include "platform/os/ExecutablePath.h"

#include <system_error>

namespace veltrisa {

namespace fs = std::filesystem;

// Linux names the running executable in /proc; elsewhere the link is absent
// and the path stays unknown.
fs::path thisExecutablePath() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) {
        return {};
    }
    return executable;
}

}  // namespace veltrisa
