#pragma once
// The game's log on the terminal: stderr (stdout carries --dump and --watch), every line's text made
// printable, since keys, names and paths in it may come from damaged or hostile files.
#include <memory>

namespace spdlog {
class logger;
}

namespace ks::app {

/// A logger writing to stderr whose lines have their control characters escaped.
std::shared_ptr<spdlog::logger> terminalLogger();

} // namespace ks::app
