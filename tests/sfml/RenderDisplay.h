#pragma once

#include <string>

namespace veltrisa::testing {

// The render test program's own X server, for the OpenGL context every
// off-screen picture needs: the window harness's Xvfb, started before the
// first test and ended after the last, with DISPLAY pointing at it in
// between. So the tests paint the same on a desktop, over ssh and in CI, and
// the server dies with the program however it ends. A test that paints
// checks renderDisplayReady() first and fails with the reason if not.
bool renderDisplayReady();
const std::string& renderDisplayError();

}  // namespace veltrisa::testing
