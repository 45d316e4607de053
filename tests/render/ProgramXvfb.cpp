#include <gtest/gtest.h>

#include "PrivateXvfb.h"

// Linking this file into a GoogleTest program gives it one private X server
// for all its tests.

namespace veltrisa::testing {

namespace {
// Ended after the last test, when the tests have let go of every texture,
// font and window.
class XvfbEnvironment : public ::testing::Environment {
public:
    void SetUp() override { started_ = server_.start(); }
    void TearDown() override { server_.stop(); }

    PrivateXvfb server_;
    bool started_ = false;
};
XvfbEnvironment* const environment =
    static_cast<XvfbEnvironment*>(::testing::AddGlobalTestEnvironment(new XvfbEnvironment));
}  // namespace

const PrivateXvfb& programXvfb() { return environment->server_; }
bool programXvfbStarted() { return environment->started_; }

}  // namespace veltrisa::testing
