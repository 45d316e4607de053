#include "platform/sfml/windows/WindowsOpenGlProbe.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// Needs <windows.h> first.
#include <GL/gl.h>

#include "platform/sfml/windows/WindowsText.h"

namespace veltrisa::windows {

namespace {

// What failed, and why in the system's words where the failed call left an
// error: not every call of the way does, so each is made with none left
// from before.
std::string failed(const std::string& what) {
    const DWORD error = GetLastError();
    return error != 0 ? what + ": " + systemErrorText(error) : what;
}

// The frame buffer the game's window asks for: its colour bits, its
// depth and stencil bits, double-buffered for OpenGL.
PIXELFORMATDESCRIPTOR pixelFormatOf(const WindowSettings& settings) {
    PIXELFORMATDESCRIPTOR wanted{};
    wanted.nSize = sizeof(wanted);
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = static_cast<BYTE>(settings.bitsPerPixel);
    wanted.cDepthBits = static_cast<BYTE>(settings.depthBits);
    wanted.cStencilBits = static_cast<BYTE>(settings.stencilBits);
    return wanted;
}

// With the device's pixel format set: a context made current whose
// extensions can be read.
bool contextWorks(HDC device, std::string& why) {
    SetLastError(0);
    HGLRC context = wglCreateContext(device);
    if (context == nullptr) {
        why = failed("no OpenGL context can be made");
        return false;
    }
    bool works = false;
    SetLastError(0);
    if (wglMakeCurrent(device, context) == FALSE) {
        why = failed("the OpenGL context cannot be made current");
    } else if (glGetString(GL_EXTENSIONS) == nullptr) {
        why = "the OpenGL context lists no extensions";
    } else {
        works = true;
    }
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    return works;
}

}  // namespace

bool openGlContextWorks(const WindowSettings& settings, std::string& why) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_DISABLED, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        why = failed("no window can be made");
        return false;
    }
    bool works = false;
    HDC device = GetDC(window);
    const PIXELFORMATDESCRIPTOR wanted = pixelFormatOf(settings);
    SetLastError(0);
    const int format = device != nullptr ? ChoosePixelFormat(device, &wanted) : 0;
    if (format == 0) {
        why = failed("no OpenGL pixel format for a window");
    } else {
        SetLastError(0);
        if (SetPixelFormat(device, format, &wanted) == FALSE) {
            why = failed("the window's OpenGL pixel format cannot be set");
        } else {
            works = contextWorks(device, why);
        }
    }
    if (device != nullptr) ReleaseDC(window, device);
    DestroyWindow(window);
    return works;
}

}  // namespace veltrisa::windows
