#include "platform/os/DesktopScale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace veltrisa {

namespace {
constexpr int DpiStep = 96;
// A scale beyond any screen's: larger values are read as no setting.
constexpr int LargestSensibleScale = 16;

// The whole number at `text`, digits only up to its end or `end`; -1 for
// anything else.
int wholeNumber(const char* text, const char* end) {
    if (text == end) return -1;
    int value = 0;
    for (const char* c = text; c != end; ++c) {
        if (*c < '0' || *c > '9' || value > 100000) return -1;
        value = value * 10 + (*c - '0');
    }
    return value;
}
}  // namespace

int scaleFromDpi(int dpi) {
    const int scale = dpi / DpiStep;
    return scale >= 1 && scale <= LargestSensibleScale ? scale : 0;
}

int scaleFromDpiText(const char* text) {
    if (text == nullptr) return 0;
    const char* const end = text + std::strlen(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const char* value = std::find_if_not(text, end, blank);
    const char* valueEnd = end;
    while (valueEnd != value && blank(valueEnd[-1])) --valueEnd;
    // A fractional dpi (Xft.dpi: 144.5) counts by its whole part.
    const int dpi = wholeNumber(value, std::find(value, valueEnd, '.'));
    return dpi < 0 ? 0 : scaleFromDpi(dpi);
}

int scaleFromGdkScale(const char* value) {
    if (value == nullptr) return 0;
    const int scale = wholeNumber(value, value + std::strlen(value));
    return scale >= 1 && scale <= LargestSensibleScale ? scale : 0;
}

}  // namespace veltrisa
