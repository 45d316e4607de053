#include "platform/os/ExecutablePath.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace veltrisa {

// Windows reports the module's file name in UTF-16, whatever the folder is
// called; the buffer grows until the whole name fits (paths may exceed
// MAX_PATH).
std::filesystem::path thisExecutablePath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace veltrisa
