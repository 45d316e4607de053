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

int scaleFromXResources(const char* resources) {
    if (resources == nullptr) return 0;
    constexpr char Name[] = "Xft.dpi:";
    for (const char* line = resources; *line != '\0';) {
        const char* end = std::strchr(line, '\n');
        if (end == nullptr) end = line + std::strlen(line);
        if (std::strncmp(line, Name, sizeof Name - 1) == 0) {
            const char* value = line + sizeof Name - 1;
            while (value != end && (*value == ' ' || *value == '\t')) ++value;
            const char* valueEnd = end;
            while (valueEnd != value && (valueEnd[-1] == ' ' || valueEnd[-1] == '\t' || valueEnd[-1] == '\r')) {
                --valueEnd;
            }
            // A fractional dpi (Xft.dpi: 144.5) counts by its whole part.
            const char* point = std::find(value, valueEnd, '.');
            const int dpi = wholeNumber(value, point);
            return dpi < 0 ? 0 : scaleFromDpi(dpi);
        }
        line = *end == '\0' ? end : end + 1;
    }
    return 0;
}

int scaleFromGdkScale(const char* value) {
    if (value == nullptr) return 0;
    const int scale = wholeNumber(value, value + std::strlen(value));
    return scale >= 1 && scale <= LargestSensibleScale ? scale : 0;
}

}  // namespace veltrisa
