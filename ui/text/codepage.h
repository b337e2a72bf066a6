// SPDX-License-Identifier: MIT
#pragma once

#include "engine/codepage.h"

#include <QString>

#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

// The one crossing between the window's text and the engine's code-page (GBK) bytes; the rules
// are the engine's (engine/codepage.h), so they are the same on every platform.

/// Returns the text as the Chinese code page holds it.
std::string toCodePage(const QString &text, engine::TextBox box);

/// Returns the text of a one-line edit as the code page holds it.
std::string toCodePage(const QLineEdit *edit);

/// Returns the text of a memo as the code page holds it.
std::string toCodePage(const QPlainTextEdit *memo);

/// Returns the window text of code-page bytes.
QString fromCodePage(std::string_view bytes);
