#pragma once

#include <string>
#include <sys/types.h>

namespace veltrisa::testing {

// A private X display of our own for code that needs OpenGL (an
// sf::RenderTexture needs a GL context, and that needs a display). It asks
// for a display number away from the usual ones and tries another if that
// one is taken. DISPLAY points at it while it lives; it is stopped with its
// owner, and also if the owning process dies without cleaning up.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return pid_ > 0 && !name_.empty(); }
    // ":N", or the reason it could not be started.
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace veltrisa::testing
