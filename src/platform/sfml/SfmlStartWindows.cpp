// Starting on Windows: a window can open where the process can make an
// OpenGL context with the window's pixel format (under Wine, after starting
// afresh a few times if need be), and a failure is said in a message box as
// well as on standard error, which a double-clicked program has nowhere to
// show.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <iostream>
#include <optional>

#include "platform/PlatformPort.h"
#include "platform/sfml/windows/WindowsOpenGlProbe.h"
#include "platform/sfml/windows/WindowsText.h"
#include "platform/sfml/windows/WineFreshStart.h"

namespace veltrisa {

bool platformCanOpenWindow(const WindowSettings& settings, std::string& why) {
    if (windows::openGlContextWorks(settings, why)) return true;
    // On Windows itself a fresh start would fail the same way, only later.
    if (windows::runningUnderWine()) {
        std::string failure;
        if (const std::optional<unsigned long> status = windows::startAfresh(why, failure)) {
            // The fresh start played (or said why not): this process ends
            // as it did.
            ExitProcess(static_cast<UINT>(*status));
        }
        if (!failure.empty()) why += "; " + failure;
    }
    why = "no OpenGL context could be made: " + why;
    return false;
}

void reportStartFailure(const WindowSettings& settings, const std::string& line) {
    std::cerr << line << '\n';
    MessageBoxW(nullptr, windows::utf16FromUtf8(line).c_str(), windows::utf16FromUtf8(settings.title).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace veltrisa
