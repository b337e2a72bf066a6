// SPDX-License-Identifier: MIT
#include "ui/text/moneytext.h"

#include <cstdlib>

namespace {

// Turns typed digits into 64-bit amounts and back without floating point. Both readers trim the
// text, let readDigits take a run of digits and return nothing if a character is left over. Long
// input saturates at a ceiling instead of overflowing; both ceilings are 10^18 in their own unit,
// which a signed 64-bit integer holds.
constexpr std::int64_t wholeCeiling = 1'000'000'000'000'000'000;
constexpr std::int64_t liPerYuan = 1000;
constexpr std::int64_t moneyCeiling = 1'000'000'000'000'000 * liPerYuan;

// The digit a character stands for: ASCII or full-width, as a Chinese input method may type it.
int digitOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'０' && u <= u'９')
        return u - u'０';
    return -1;
}

// Reads digits from `at` into `value`, stopping at the ceiling; returns how many were read.
qsizetype readDigits(QStringView text, qsizetype at, std::int64_t &value, std::int64_t ceiling)
{
    qsizetype read = 0;
    for (; at + read < text.size(); ++read) {
        const int digit = digitOf(text[at + read]);
        if (digit < 0)
            break;
        // Tests before multiplying, so the product cannot overflow. Once at the ceiling the value
        // stays there while digits are still counted.
        value = value > (ceiling - digit) / 10 ? ceiling : value * 10 + digit;
    }
    return read;
}

} // namespace

std::optional<std::int64_t> wholeFromText(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    std::int64_t value = 0;
    if (trimmed.isEmpty() || readDigits(trimmed, 0, value, wholeCeiling) != trimmed.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> moneyFromText(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    std::int64_t yuan = 0;
    const qsizetype whole = readDigits(trimmed, 0, yuan, moneyCeiling / liPerYuan);
    if (whole == trimmed.size())
        return whole == 0 ? std::nullopt : std::optional(yuan * liPerYuan);
    const QChar point = trimmed[whole];
    if (point != u'.' && point != u'．')
        return std::nullopt;
    std::int64_t fraction = 0;
    const qsizetype decimals = readDigits(trimmed, whole + 1, fraction, liPerYuan);
    // Either side of the point may be empty but not both: "2." and ".5" pass, "." does not.
    if (whole + 1 + decimals != trimmed.size() || decimals > 3 || whole + decimals == 0)
        return std::nullopt;
    // Pads the fraction to thousandths: "0.5" reads 5, then 50, then 500.
    for (qsizetype d = decimals; d < 3; ++d)
        fraction *= 10;
    return yuan * liPerYuan + fraction;
}

QString moneyText(std::int64_t li)
{
    const bool negative = li < 0;
    // The magnitude as unsigned, so that the lowest 64-bit value has one too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(li) : static_cast<std::uint64_t>(li);
    QString text = QString::number(magnitude / liPerYuan);
    if (const std::uint64_t fraction = magnitude % liPerYuan) {
        // Three padded places keep leading zeros: 5 gives "005", so 0.005. The fraction is not
        // zero here, so the chopping stops at a digit.
        QString decimals = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return negative ? u'-' + text : text;
}
