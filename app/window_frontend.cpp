#include <iostream>

#include "app/frontend.h"

namespace ks::app {

// Stand-in until the window front end is built: the same run, without a window.
int runWindowed(const Options& options) {
    std::cerr << "kickstand: this build has no window front end yet; running headless (stop with Ctrl+C)\n";
    return runHeadless(options);
}

} // namespace ks::app
