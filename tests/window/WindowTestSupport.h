// Helpers shared by the window test programs (not part of the harness
// library, which does not depend on GoogleTest): where a test's files go,
// where the game's pictures are, and starting a program on a display of its
// own with its output kept for when the test fails.
#pragma once

#include "XHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#ifndef VELTRISA_TEST_OUTPUT_DIR
#error "VELTRISA_TEST_OUTPUT_DIR must name the directory for logs and screenshots"
#endif
#ifndef VELTRISA_SOURCE_DIR
#error "VELTRISA_SOURCE_DIR must name the source tree, which holds images/"
#endif

namespace veltrisa::xharness {

// The game's own pictures, as drawn in the source tree.
inline const std::string SourceImagesFolder = std::string(VELTRISA_SOURCE_DIR) + "/images";

// A file in the build directory named after the running test, so tests that
// run in parallel never share a log or a screenshot.
inline std::string testOutputPath(const std::string& suffix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::string(VELTRISA_TEST_OUTPUT_DIR) + "/" + name + suffix;
}

// The game at `binary`, started in `workingDirectory` on its own Xvfb, its
// window found and drawn; its output goes to the test's log. Throws, quoting
// that output, when no window comes.
inline std::unique_ptr<GameSession> startGame(const std::string& binary, const std::string& workingDirectory,
                                              const std::map<std::string, std::string>& environment = {}) {
    SessionOptions options;
    options.binary = binary;
    options.workingDirectory = workingDirectory;
    options.logPath = testOutputPath(".log");
    options.environment = environment;
    return std::make_unique<GameSession>(options);
}

// The game's output, which usually says why, when the running test has failed.
inline void printGameOutputIfFailed(GameSession* session) {
    if (::testing::Test::HasFailure() && session) std::cout << "game output:\n" << session->process().log() << '\n';
}

}  // namespace veltrisa::xharness
