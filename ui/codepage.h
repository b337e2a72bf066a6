// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one crossing between the window's text and the engine's code-page (GBK) bytes.

/// Returns the text as the Chinese code page holds it; a character it cannot hold becomes "?".
std::string toCodePage(const QString &text);

/// Returns the window text of code-page bytes.
QString fromCodePage(std::string_view bytes);
