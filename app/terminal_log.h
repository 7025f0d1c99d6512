#pragma once
// The game's log on the terminal: stderr (stdout carries --dump and --watch), every line's text made
// printable, since keys, names and paths in it may come from damaged or hostile files.
namespace ks::app {

/// Makes the game's log write to stderr, every line with its control characters escaped.
void logToTerminal();

} // namespace ks::app
