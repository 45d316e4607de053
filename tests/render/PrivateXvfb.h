#pragma once

#include <sys/types.h>

#include <string>

namespace veltrisa::testing {

// An X server of the test program's own: a fresh Xvfb on a free display
// number, with DISPLAY pointing at it, so tests that need a window or an
// OpenGL context run the same on a desktop, over ssh and in CI. The server
// dies with the test program, even if the program crashes.
class PrivateXvfb {
public:
    PrivateXvfb() = default;
    PrivateXvfb(const PrivateXvfb&) = delete;
    PrivateXvfb& operator=(const PrivateXvfb&) = delete;
    ~PrivateXvfb() { stop(); }

    // Starts the server and sets DISPLAY; false, with the reason in error(),
    // when it cannot be started.
    bool start();
    // Ends the server. Every window and OpenGL resource must be gone first.
    void stop();

    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

// The test program's own server: linking ProgramXvfb.cpp into a GoogleTest
// program starts one before the first test and ends it after the last. A
// test that paints checks this first and fails with the reason if not.
const PrivateXvfb& programXvfb();
bool programXvfbStarted();

}  // namespace veltrisa::testing
