#pragma once

#include <string>
#include <string_view>

// Text for a message on a terminal or in a dialog, whatever bytes it was given. A terminal acts
// on control characters, and both show a bidirectional override by turning the rest of the line
// around, so neither reaches them as it is; nor does a byte that is no part of well-formed UTF-8.
// Each comes as an escape that names it:
//   \xNN      a control character (U+0000..U+001F, U+007F) or a byte of ill-formed UTF-8, in
//             two lower-case hex digits, for example \x0a, \x1b, \xff;
//   \u{XXXX}  a C1 control character (U+0080..U+009F) or a bidirectional embedding, override
//             or isolate (U+202A..U+202E, U+2066..U+2069), in upper-case hex, for example
//             \u{9B}, \u{202E}.
// Everything else, umlauts and all, stays as it is.

// The whole text, uncut, backslashes as they are: for a message put together elsewhere, such as
// one that names a file.
std::string terminalText(std::string_view text);

// One argument for a message: between the quote characters, with backslashes doubled so that an
// escape cannot be mistaken for the characters typed, and cut after at most 32 bytes of the
// given text, always between whole UTF-8 characters, with "..." after the closing quote.
std::string quotedArgument(std::string_view text, char quote = '\'');
