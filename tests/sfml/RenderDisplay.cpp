/*
 * Starts a virtual X server before the first test and points DISPLAY at it, through a gtest
 * environment registered while the program's statics are set up. A failed start is kept as text,
 * so that tests can ask for it later.
 */
#include "RenderDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "XHarness.h"

namespace veltrisa::testing {

namespace {

class RenderDisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        try {
            server_ = std::make_unique<xharness::XvfbServer>();
            setenv("DISPLAY", server_->displayName().c_str(), 1);
        } catch (const std::exception& failure) {
            error_ = failure.what();
        }
    }
    // Runs after the last test, when every texture, font and context is gone.
    void TearDown() override { server_.reset(); }

    std::unique_ptr<xharness::XvfbServer> server_;
    std::string error_;
};

// gtest owns the environment and deletes it, so nothing here may.
RenderDisplayEnvironment* const environment =
    static_cast<RenderDisplayEnvironment*>(::testing::AddGlobalTestEnvironment(new RenderDisplayEnvironment));

}  // namespace

bool renderDisplayReady() { return environment->server_ != nullptr; }
const std::string& renderDisplayError() { return environment->error_; }

}  // namespace veltrisa::testing
