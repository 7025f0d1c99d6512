#include <exception>
#include <iostream>

#include "app/frontend.h"
#include "app/options.h"
#include "app/terminal_log.h"
#include "engine/core/printable.h"

int main(int argc, char** argv) {
    ks::app::logToTerminal();
    try {
        ks::app::Options options;
        if (auto code = ks::app::parseCommandLine(argc, argv, options, std::cout, std::cerr))
            return *code;
        options.settings = ks::app::readSettings(ks::app::settingsFile());
        return options.headless ? ks::app::runHeadless(options) : ks::app::runWindowed(options);
    } catch (const std::exception& e) {
        // A failure outside the guarded frame loop (a back end that cannot start): a message, not an abort.
        std::cerr << "kickstand: " << ks::printable(e.what()) << '\n';
        return 1;
    }
}
