#pragma once
// Text from a file or a command line made safe for one line of a terminal: control bytes and
// bytes that are not UTF-8 are shown as \xNN (tab, CR and LF as \t, \r, \n), so a message
// stays one line and a crafted input can send no escape sequence. Valid UTF-8 (Korean names)
// passes as it is.
#include <string>
#include <string_view>

namespace engine {

std::string Printable(std::string_view text);

}  // namespace engine
