// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Sums of money and whole numbers as a player types and reads them: 元 with up to three
// decimals, read into whole 厘 (0.001 元) digit by digit, never through a double, and written
// back the same way.

/// Returns the whole number that `text` holds (decimal digits, blanks around them), or nothing.
/// A number past 10^18 reads as 10^18, beyond every range the window asks for.
std::optional<std::int64_t> wholeFromText(const QString &text);

/// Returns the 厘 that `text` holds as 元 ("2", "0.5", "1.125"; at most three decimals, blanks
/// around them), or nothing. A sum past 10^15 元 reads as 10^15 元.
std::optional<std::int64_t> moneyFromText(const QString &text);

/// Returns 厘 as 元 for a player: "2", "-0.5", "1.125", no zeros after the last decimal digit.
QString moneyText(std::int64_t li);
