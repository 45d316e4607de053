#pragma once

// Text between the game, which speaks UTF-8, and Windows, which speaks
// UTF-16 and numbers its errors.

#include <string>

namespace veltrisa::windows {

std::wstring utf16FromUtf8(const std::string& text);
std::string utf8FromUtf16(const std::wstring& text);

// The system's own words for an error code (GetLastError's), with the
// number: "Access is denied. (error 5)"; the number alone where the system
// has no words for it.
std::string systemErrorText(unsigned long code);

}  // namespace veltrisa::windows
