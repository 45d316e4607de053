// The display on Windows: a window can be opened where the process can make
// an OpenGL context current on one (else the game is started afresh, a few
// times, before it gives up), and its scale is the display's dots per inch,
// 96 a step.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/os/DesktopScale.h"
#include "platform/os/Display.h"

namespace veltrisa {
namespace {

std::string withError(const std::string& what) { return what + " (error " + std::to_string(GetLastError()) + ")"; }

// OpenGL's own call, taken from the system's OpenGL library that the wgl
// calls of <windows.h> already need: the game's OpenGL is otherwise the
// backend's alone.
constexpr unsigned GlExtensions = 0x1F03;
using GlGetString = const unsigned char*(WINAPI*)(unsigned);

const unsigned char* extensionsOfCurrentContext() {
    HMODULE opengl = GetModuleHandleA("opengl32.dll");
    FARPROC found = opengl != nullptr ? GetProcAddress(opengl, "glGetString") : nullptr;
    if (found == nullptr) return nullptr;
    // Through the generic function type, as a looked-up function's address
    // is meant to be turned into its own type.
    const auto getString = reinterpret_cast<GlGetString>(reinterpret_cast<void (*)()>(found));
    return getString(GlExtensions);
}

// Makes an OpenGL context on a hidden window the way the window layer will,
// and reads its extensions; false, saying at which step, when that fails.
// SFML 2.6 reads the extension list of its first context without checking
// that the context could be made current: where none can, the game would
// crash before its window shows instead of saying why.
bool openGlContextWorks(std::string& why) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_DISABLED, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        why = withError("no window can be made");
        return false;
    }
    bool works = false;
    HDC device = GetDC(window);
    PIXELFORMATDESCRIPTOR wanted{};
    wanted.nSize = sizeof(wanted);
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 32;
    wanted.cDepthBits = 24;
    wanted.cStencilBits = 8;
    const int format = device != nullptr ? ChoosePixelFormat(device, &wanted) : 0;
    if (format == 0 || SetPixelFormat(device, format, &wanted) == FALSE) {
        why = withError("no OpenGL pixel format for a window");
    } else if (HGLRC context = wglCreateContext(device); context == nullptr) {
        why = withError("no OpenGL context can be made");
    } else {
        if (wglMakeCurrent(device, context) == FALSE) {
            why = withError("the OpenGL context cannot be made current");
        } else if (extensionsOfCurrentContext() == nullptr) {
            why = "the OpenGL context lists no extensions";
        } else {
            works = true;
        }
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
    }
    if (device != nullptr) ReleaseDC(window, device);
    DestroyWindow(window);
    return works;
}

// How many times the game has been started for this one start by the player,
// counting this process: the environment carries it to each fresh start.
constexpr const char* StartsVariable = "VELTRISA_WINDOW_STARTS";
constexpr int MostStarts = 3;

int startsSoFar() {
    char value[8] = {};
    const DWORD length = GetEnvironmentVariableA(StartsVariable, value, sizeof(value));
    const int starts = length > 0 && length < sizeof(value) ? std::atoi(value) : 0;
    return starts > 0 ? starts : 1;
}

// This program started afresh, with the same command line and the count of
// starts one higher; its exit status, or nothing when it could not start.
std::optional<DWORD> runAfresh(int starts) {
    std::wstring program(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (length == 0 || length >= program.size()) return std::nullopt;
    program.resize(length);
    SetEnvironmentVariableA(StartsVariable, std::to_string(starts).c_str());
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process) == FALSE) {
        return std::nullopt;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

}  // namespace

bool displayAvailable(std::string& why) {
    if (openGlContextWorks(why)) return true;
    // A process that found no working window driver keeps that for its
    // life. Under Wine that is a process whose first window came before
    // Wine's desktop process (explorer.exe /desktop, started by that window
    // on a fresh Wine session) had its X11 driver ready, which a busy
    // machine can delay past Wine's wait; a process started later finds the
    // desktop ready. So the game starts afresh, after a pause, a few times,
    // and this process ends with the status of the one that played.
    const int starts = startsSoFar();
    if (starts < MostStarts) {
        std::cerr << "veltrisa: no OpenGL context in this process (" << why << "); starting again\n";
        Sleep(static_cast<DWORD>(2000 * starts));
        if (const std::optional<DWORD> status = runAfresh(starts + 1)) {
            ExitProcess(*status);
        }
    }
    why = "no OpenGL context could be made: " + why;
    return false;
}

int desktopPreferredScale() {
    // Unaware of the display's scale, a program is told 96 whatever it is
    // (and Windows blurs its window up instead); the window layer makes the
    // game aware anyway, so it asks first.
    SetProcessDPIAware();
    int dpi = 0;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    const int scale = scaleFromDpi(dpi);
    return scale > 0 ? scale : 1;
}

}  // namespace veltrisa
