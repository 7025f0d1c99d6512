#pragma once
// A suite of GL tests drawing into one hidden window, opened once for the suite (`Suite::windowOptions()`);
// every test skips where no window opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/window.h"

namespace ks::test {

template <class Suite> class SharedWindowTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        std::string why;
        if (displayAvailable(why))
            window_ = Window::open(Suite::windowOptions(), why);
        if (!window_)
            skipReason_ = why;
    }
    static void TearDownTestSuite() { window_.reset(); }

protected:
    void SetUp() override {
        if (!window_)
            GTEST_SKIP() << skipReason_;
    }
    static Window& window() { return *window_; }

private:
    static inline std::unique_ptr<Window> window_;
    static inline std::string skipReason_;
};

} // namespace ks::test
