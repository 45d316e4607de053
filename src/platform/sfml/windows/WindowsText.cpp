/*
 * Converts text between UTF-8 and UTF-16 and puts system error numbers into words. Each conversion
 * calls Windows twice, first for the length and then to fill a string of that size. Error text
 * arrives as UTF-16 and goes through the same conversion to UTF-8.
 */
#include "platform/sfml/windows/WindowsText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace veltrisa::windows {

std::wstring utf16FromUtf8(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The size given leaves out the terminator, so the length does too: the two UTF-8 bytes of é
    // give 1. A length of 0 means failure and leaves the result empty.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string utf8FromUtf16(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string systemErrorText(unsigned long code) {
    wchar_t* words = nullptr;
    // The system allocates the text (LocalFree frees it); its lines end
    // with a line break, which the game's one line cannot hold.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text = length > 0 && words != nullptr ? std::wstring(words, length) : std::wstring();
    // The words are already copied into text; if the system had none, the pointer is still null,
    // which LocalFree accepts.
    LocalFree(words);
    for (wchar_t& letter : text) {
        if (letter == L'\r' || letter == L'\n') letter = L' ';
    }
    while (!text.empty() && text.back() == L' ') text.pop_back();
    const std::string number = "error " + std::to_string(code);
    return text.empty() ? number : utf8FromUtf16(text) + " (" + number + ")";
}

}  // namespace veltrisa::windows
