#pragma once
// Text from files, saves and the command line is printed through printable(), so an escape sequence
// hidden in it cannot clear, retitle or otherwise steer the player's terminal.
#include <string>
#include <string_view>

namespace ks {

/// `text` with every control character (C0, DEL and the UTF-8 encoded C1 range) written as \xNN
/// (\u00NN for C1). With `keepNewlines`, the line breaks of a multi-line message pass as they are.
std::string printable(std::string_view text, bool keepNewlines = false);

} // namespace ks
