// Helpers shared by the window test programs (not part of the harness
// library, which does not depend on GoogleTest).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifndef VELTRISA_TEST_OUTPUT_DIR
#error "VELTRISA_TEST_OUTPUT_DIR must name the directory for logs and screenshots"
#endif

namespace veltrisa::xharness {

// A file in the build directory named after the running test, so tests that
// run in parallel never share a log or a screenshot.
inline std::string testOutputPath(const std::string& suffix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::string(VELTRISA_TEST_OUTPUT_DIR) + "/" + name + suffix;
}

}  // namespace veltrisa::xharness
