// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The crossing between the window's Unicode text (UTF-16) and engine text in the Chinese code
// page (GBK, code page 936). The same table and rules serve on every platform, so a character
// counts the same on Linux and on Windows: what a person cannot see counts as nothing, a
// no-break space is the blank it shows, and anything else the code page cannot hold is one "?"
// (never a look-alike, so no other character can pass for a digit).
namespace engine {

/// The kind of text box a text comes from.
enum class TextBox {
    Line, ///< a one-line edit
    Memo, ///< a memo, where a line or paragraph separator is the line break it shows
};

/// Returns the text as the code page holds it, by the rules above.
std::string toCodePage(std::u16string_view text, TextBox box);

/// Returns the UTF-16 text of code-page bytes; bytes the code page does not define become
/// U+FFFD.
std::u16string fromCodePage(std::string_view bytes);

/// Returns whether Unicode counts the code point as default-ignorable: a format or filler
/// character that shows nothing (zero-width space, joiners, bidi marks, soft hyphen,
/// variation selectors, the byte-order mark).
bool isDefaultIgnorable(char32_t c);

/// Returns the version of Unicode whose default-ignorable code points isDefaultIgnorable holds,
/// such as "15.0.0".
std::string_view ignorableTableUnicodeVersion();

} // namespace engine
