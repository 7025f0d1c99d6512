#include <exception>
#include <iostream>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/frontend.h"
#include "app/options.h"

int main(int argc, char** argv) {
    // Logs on stderr: stdout carries --dump and --watch.
    spdlog::set_default_logger(spdlog::stderr_color_st("kickstand"));
    try {
        ks::app::Options options;
        if (auto code = ks::app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
            return *code;
        return options.headless ? ks::app::runHeadless(options) : ks::app::runWindowed(options);
    } catch (const std::exception& e) {
        // A failure outside the guarded frame loop (a back end that cannot start): a message, not an abort.
        std::cerr << "kickstand: " << e.what() << '\n';
        return 1;
    }
}
