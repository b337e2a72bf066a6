// SPDX-License-Identifier: MIT
// The rules of the crossing into the code page, through the engine's own UTF-16 API: what a
// person cannot see counts as nothing, a no-break space is a blank, a line or paragraph
// separator is a line break in a memo, and anything else the code page cannot hold is one "?".
// (tests/ui holds the table against Qt's own codec.)
#include "engine/codepage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

using engine::TextBox;

namespace {

// The UTF-16 text of one code point, a surrogate pair above the basic plane.
std::u16string unit(char32_t c)
{
    if (c < 0x10000)
        return std::u16string(1, char16_t(c));
    c -= 0x10000;
    return {char16_t(0xD800 + (c >> 10)), char16_t(0xDC00 + (c & 0x3FF))};
}

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString hex(char32_t c)
{
    return QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TstCodePageRules : public QObject
{
    Q_OBJECT

private slots:
    void textRule_data();
    void textRule();
    void invisibleRangeEdges_data();
    void invisibleRangeEdges();
    void noLookAlikeDigits();
    void ignorableAsUnicodeSays();
    void decoding_data();
    void decoding();
};

void TstCodePageRules::textRule_data()
{
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const std::u16string &text, bool memo,
                        const QByteArray &bytes) {
        QTest::newRow(name) << text << memo << bytes;
    };
    row("ascii stays", u"12/34 ab\t\r\n", true, "12/34 ab\t\r\n");
    row("chinese is two bytes", u"格式：12", false,
        "\xb8\xf1\xca\xbd\xa3\xba"
        "12");
    row("euro sign is the single byte 0x80", u"\u20ac5", false,
        "\x80"
        "5");
    row("full-width digit is a chinese character", u"１2", false,
        "\xa3\xb1"
        "2");
    // The code page's byte 0x80 is the euro sign, so U+0080 must not pass through as that byte.
    row("U+0080 is one question mark, not the euro byte", u"\u00805", false, "?5");
    // High surrogate U+D800, the first of its range, still starts a pair.
    row("U+10000 is one question mark", u"1" + unit(0x10000) + u"2", true, "1?2");
    row("U+103FF is one question mark", u"1" + unit(0x103FF) + u"2", false, "1?2");
    row("superscript digit is a question mark", u"\u00b2", false, "?");
    row("arabic-indic digit is a question mark", u"\u0663", false, "?");
    row("emoji is one question mark", u"1" + unit(0x1F600) + u"2", true, "1?2");
    row("lone high surrogate is one question mark", std::u16string(1, char16_t(0xD800)) + u"7",
        false, "?7");
    row("lone low surrogate is one question mark", u"7" + std::u16string(1, char16_t(0xDC00)),
        false, "7?");
    row("zero-width space counts as nothing", u"1\u200b2", false, "12");
    row("byte-order mark counts as nothing", u"\ufeff12345", false, "12345");
    row("joiners count as nothing", u"1\u200c2\u200d3\u2060", true, "123");
    row("bidi marks count as nothing", u"\u200e12\u200f\u202a3\u202c", false, "123");
    row("soft hyphen counts as nothing", u"12\u00ad34", true, "1234");
    row("variation selectors count as nothing", u"1\ufe0f2" + unit(0xE0100), false, "12");
    row("tag characters count as nothing", unit(0xE0031) + u"1", false, "1");
    row("no-break space in an edit is a blank", u"12\u00a034", false, "12 34");
    row("no-break space in a memo is a blank", u"12\u00a034", true, "12 34");
    row("line separator in a memo is a line break", u"12\u202834", true, "12\n34");
    row("paragraph separator in a memo is a line break", u"12\u202934", true, "12\n34");
    row("line separator in an edit is a question mark", u"12\u202834", false, "12?34");
    row("other spaces are question marks", u"1\u20032\u30003", false,
        "1?2\xa1\xa1"
        "3");
}

void TstCodePageRules::textRule()
{
    QFETCH(std::u16string, text);
    QFETCH(bool, memo);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesOf(engine::toCodePage(text, memo ? TextBox::Memo : TextBox::Line)), bytes);
}

// The invisible characters above the basic plane: each end of each range counts as nothing, and
// the code point just outside it, which the code page cannot hold either, is one "?".
void TstCodePageRules::invisibleRangeEdges_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QByteArray>("bytes");
    struct Range
    {
        char32_t first, last;
    };
    for (const Range range :
         {Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF}}) {
        const auto row = [](char32_t c, const char *where, const QByteArray &bytes) {
            QTest::addRow("%s %s", qPrintable(hex(c)), where) << uint(c) << bytes;
        };
        row(range.first - 1, "before the range", "1?2");
        row(range.first, "first of the range", "12");
        row(range.last, "last of the range", "12");
        row(range.last + 1, "after the range", "1?2");
    }
}

void TstCodePageRules::invisibleRangeEdges()
{
    QFETCH(uint, codePoint);
    QFETCH(QByteArray, bytes);
    const std::u16string text = u"1" + unit(codePoint) + u"2";
    for (const TextBox box : {TextBox::Line, TextBox::Memo})
        QCOMPARE(bytesOf(engine::toCodePage(text, box)), bytes);
}

void TstCodePageRules::noLookAlikeDigits()
{
    // Only "0" to "9" may come out as digit bytes: a full-width, superscript or Arabic-Indic
    // digit must never count as a digit, as a best-fit conversion would make it.
    for (char32_t c = 0x80; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x3F1) {
        for (const char byte : engine::toCodePage(unit(c), TextBox::Memo)) {
            if (byte >= '0' && byte <= '9')
                QFAIL(qPrintable(hex(c) + QStringLiteral(" gives a digit byte")));
        }
    }
}

// Every code point against Unicode's own list of the default-ignorable ones (this machine's
// DerivedCoreProperties.txt, from Debian's unicode-data): one counts as nothing exactly when
// Unicode lists it. Then the surrogates as the conversion pairs them: a unit joins the low
// surrogate after it only when it is a high surrogate, and the high surrogate before it only when
// it is a low one; a pair is one code point, which counts as nothing when Unicode lists it and is
// otherwise one "?", as the code page holds nothing above the basic plane.
void TstCodePageRules::ignorableAsUnicodeSays()
{
    QFile file(QStringLiteral(VARNOK_UNICODE_DATA));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL(
            qPrintable(file.fileName() + QStringLiteral(" cannot be read: install unicode-data")));
    const QString data = QString::fromUtf8(file.readAll());
    const QString fileVersion =
        QRegularExpression(QStringLiteral("^# DerivedCoreProperties-([0-9.]+)\\.txt"))
            .match(data)
            .captured(1);
    const QString tableVersion =
        QString::fromUtf8(engine::ignorableTableUnicodeVersion().data(),
                          qsizetype(engine::ignorableTableUnicodeVersion().size()));
    qInfo("the table is Unicode %s's, held against Unicode %s's data in %s",
          qPrintable(tableVersion), qPrintable(fileVersion), VARNOK_UNICODE_DATA);
    std::vector<bool> ignorable(0x110000, false);
    const QRegularExpression line(
        QStringLiteral(
            "^([0-9A-F]{4,6})(?:\\.\\.([0-9A-F]{4,6}))?\\s*;\\s*Default_Ignorable_Code_Point\\b"),
        QRegularExpression::MultilineOption);
    int lines = 0;
    for (const QRegularExpressionMatch &match : line.globalMatch(data)) {
        const uint first = match.captured(1).toUInt(nullptr, 16);
        const uint last = match.hasCaptured(2) ? match.captured(2).toUInt(nullptr, 16) : first;
        for (uint c = first; c <= last; ++c)
            ignorable[c] = true;
        ++lines;
    }
    QVERIFY2(lines > 0, "no Default_Ignorable_Code_Point line in the data");
    // A difference from data of another Unicode version may be Unicode's own change: the table
    // is then made again from that data with tools/gen_ignorable_table.
    const QString versions = QStringLiteral(" (the table is Unicode %1's, the data Unicode %2's)")
                                 .arg(tableVersion, fileVersion);

    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const std::u16string text = u"1" + unit(c) + u"2";
        const bool nothing = engine::toCodePage(text, TextBox::Line) == "12";
        if (nothing != ignorable[c])
            QFAIL(qPrintable(hex(c) +
                             (ignorable[c] ? QStringLiteral(" is ignorable but counts")
                                           : QStringLiteral(" counts as nothing")) +
                             versions));
        if (engine::isDefaultIgnorable(c) != ignorable[c])
            QFAIL(qPrintable(hex(c) + QStringLiteral(" is taken the wrong way") + versions));
    }

    const auto pairOf = [](char16_t high, char16_t low) {
        return char32_t(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
    };
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        const std::string alone = engine::toCodePage(u"1" + unit(u), TextBox::Memo);
        const std::string beforeLow =
            engine::toCodePage(u"1" + unit(u) + u"\xdc00" + u"2", TextBox::Memo);
        const std::string expectedBeforeLow =
            high ? (ignorable[pairOf(char16_t(u), 0xDC00)] ? "12" : "1?2") : alone + "?2";
        if (beforeLow != expectedBeforeLow)
            QFAIL(qPrintable(hex(u) + QStringLiteral(" before U+DC00 gives ") +
                             QString::fromLatin1(beforeLow)));
        const std::string afterHigh =
            engine::toCodePage(u"1\xdbff" + unit(u) + u"2", TextBox::Memo);
        const std::string expectedAfterHigh =
            low ? (ignorable[pairOf(0xDBFF, char16_t(u))] ? "12" : "1?2")
                : "1?" + engine::toCodePage(unit(u) + u"2", TextBox::Memo);
        if (afterHigh != expectedAfterHigh)
            QFAIL(qPrintable(hex(u) + QStringLiteral(" after U+DBFF gives ") +
                             QString::fromLatin1(afterHigh)));
    }
}

void TstCodePageRules::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::u16string>("text");
    QTest::newRow("ascii") << QByteArray("12 34\n") << std::u16string(u"12 34\n");
    QTest::newRow("two-byte character")
        << QByteArray("\xb8\xf1\xca\xbd") << std::u16string(u"格式");
    QTest::newRow("euro byte") << QByteArray("\x80") << std::u16string(u"\u20ac");
    QTest::newRow("lead byte at the end") << QByteArray("1\x81") << std::u16string(u"1\ufffd");
    QTest::newRow("lead byte before a digit") << QByteArray("\xa1"
                                                            "1")
                                              << std::u16string(u"\ufffd"
                                                                u"1");
}

void TstCodePageRules::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::u16string, text);
    const std::u16string decoded =
        engine::fromCodePage(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(QString::fromStdU16String(decoded), QString::fromStdU16String(text));
}

QTEST_APPLESS_MAIN(TstCodePageRules)
#include "tst_codepagerules.moc"
