#include "platform/os/ExecutablePath.h"

// sysctl.h needs the types first.
#include <sys/types.h>

#include <sys/sysctl.h>

#include <cstddef>
#include <string>

namespace veltrisa {

// FreeBSD, DragonFly and NetBSD name the running executable through sysctl,
// with no /proc needed; they only order the request's fields differently.
std::filesystem::path thisExecutablePath() {
#if defined(__NetBSD__)
    int request[] = {CTL_KERN, KERN_PROC_ARGS, -1, KERN_PROC_PATHNAME};
#else
    int request[] = {CTL_KERN, KERN_PROC, KERN_PROC_PATHNAME, -1};
#endif
    const auto fields = static_cast<unsigned>(sizeof request / sizeof request[0]);
    std::size_t size = 0;
    if (sysctl(request, fields, nullptr, &size, nullptr, 0) != 0 || size == 0) {
        return {};
    }
    std::string name(size, '\0');
    if (sysctl(request, fields, name.data(), &size, nullptr, 0) != 0) {
        return {};
    }
    const std::filesystem::path executable(name.c_str());  // up to its terminating zero
    if (!executable.is_absolute()) {
        return {};
    }
    return executable;
}

}  // namespace veltrisa
