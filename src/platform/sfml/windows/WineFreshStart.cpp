#include "platform/sfml/windows/WineFreshStart.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cwchar>
#include <iostream>

#include "platform/os/ExecutablePath.h"
#include "platform/sfml/windows/WindowsText.h"

namespace veltrisa::windows {

namespace {

// How many times the game has been started for this one start by the
// player, counting this process: each start passes the count on to the
// next in its environment.
constexpr const wchar_t* StartsVariable = L"VELTRISA_WINDOW_STARTS";
constexpr int MostStarts = 3;

int startsSoFar() {
    wchar_t value[8] = {};
    const DWORD length = GetEnvironmentVariableW(StartsVariable, value, sizeof(value) / sizeof(value[0]));
    if (length == 0 || length >= sizeof(value) / sizeof(value[0])) return 1;
    const long starts = std::wcstol(value, nullptr, 10);
    return starts > 1 ? static_cast<int>(starts) : 1;
}

}  // namespace

bool runningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::optional<unsigned long> startAfresh(const std::string& reason, std::string& failure) {
    const int starts = startsSoFar();
    if (starts >= MostStarts) return std::nullopt;
    // A count that cannot be passed on would let the starts go on for ever.
    if (SetEnvironmentVariableW(StartsVariable, std::to_wstring(starts + 1).c_str()) == FALSE) {
        failure = "the game cannot count its starts afresh: " + systemErrorText(GetLastError());
        return std::nullopt;
    }
    std::cerr << "veltrisa: no OpenGL context in this process (" << reason << "); starting again\n";
    Sleep(2000 * static_cast<DWORD>(starts));

    const std::wstring program = thisExecutablePath().wstring();
    // CreateProcessW may write into the command line it is given.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (program.empty() || CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process) == FALSE) {
        failure = "the game cannot start afresh: " + systemErrorText(GetLastError());
        return std::nullopt;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

}  // namespace veltrisa::windows
