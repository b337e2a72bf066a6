// SPDX-License-Identifier: MIT
// The crossing from the window's text into the code page: the table against Qt's own GBK codec
// where Qt has one, and the rule for what a person cannot see, blanks, line breaks and
// everything the code page cannot hold.
#include "ui/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class TstCodePage : public QObject
{
    Q_OBJECT

private slots:
    void encodingMatchesCodec();
    void decodingMatchesCodec();
    void noLookAlikeDigits();
    void textRule_data();
    void textRule();
    void roundTrip();
};

namespace {

QString unit(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TstCodePage::encodingMatchesCodec()
{
    QStringEncoder codec("GBK");
    if (!codec.isValid())
        QSKIP("this Qt has no GBK codec (built without ICU)");
    for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 0x3F1) {
        if ((c >= 0xD800 && c <= 0xDFFF) || engine::isDefaultIgnorable(c) || c == 0xA0)
            continue;
        const QString text = unit(c);
        const QByteArray expected = codec.encode(text);
        const QByteArray actual = bytesOf(toCodePage(text, engine::TextBox::Line));
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1: %2, codec %3")
                                 .arg(quint32(c), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(actual.toHex()),
                                      QString::fromLatin1(expected.toHex()))));
    }
}

void TstCodePage::decodingMatchesCodec()
{
    if (!QStringDecoder("GBK").isValid())
        QSKIP("this Qt has no GBK codec (built without ICU)");
    QList<QByteArray> characters;
    // A single byte followed by a digit, so that a lead byte is not left waiting at the end.
    for (int byte = 0; byte <= 0xFF; ++byte)
        characters << QByteArray(1, char(byte)) + '1';
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail != 0x7F)
                characters << QByteArray(1, char(lead)) + char(trail);
        }
    }
    for (const QByteArray &bytes : characters) {
        QStringDecoder codec("GBK");
        const QString expected = codec.decode(bytes);
        const QString actual = fromCodePage(std::string_view(bytes.constData(), bytes.size()));
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("bytes %1: %2, codec %3")
                                 .arg(QString::fromLatin1(bytes.toHex()), actual, expected)));
    }
}

void TstCodePage::noLookAlikeDigits()
{
    // Only "0" to "9" may come out as digit bytes: a full-width, superscript or Arabic-Indic
    // digit must never count as a digit, as a best-fit conversion would make it.
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        const std::string bytes = toCodePage(unit(c), engine::TextBox::Memo);
        for (const char byte : bytes) {
            if (byte >= '0' && byte <= '9')
                QFAIL(qPrintable(QStringLiteral("U+%1 gives a digit byte")
                                     .arg(quint32(c), 4, 16, QLatin1Char('0'))));
        }
    }
}

void TstCodePage::textRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const QString &text, bool memo, const QByteArray &bytes) {
        QTest::newRow(name) << text << memo << bytes;
    };
    row("ascii stays", QStringLiteral("12/34 ab\t\r\n"), true, "12/34 ab\t\r\n");
    row("chinese is two bytes", QStringLiteral("格式：12"), false,
        "\xb8\xf1\xca\xbd\xa3\xba"
        "12");
    row("euro sign is the single byte 0x80", QStringLiteral("\u20ac5"), false,
        "\x80"
        "5");
    row("full-width digit is a chinese character", QStringLiteral("１2"), false,
        "\xa3\xb1"
        "2");
    row("superscript digit is a question mark", QStringLiteral("\u00b2"), false, "?");
    row("arabic-indic digit is a question mark", QStringLiteral("\u0663"), false, "?");
    row("emoji is one question mark",
        QStringLiteral("1\U0001F600"
                       "2"),
        true, "1?2");
    row("lone surrogate is one question mark", QString(QChar(0xD800)) + u'7', false, "?7");
    row("zero-width space counts as nothing", QStringLiteral("1\u200b2"), false, "12");
    row("byte-order mark counts as nothing", QStringLiteral("\ufeff12345"), false, "12345");
    row("joiners count as nothing", QStringLiteral("1\u200c2\u200d3\u2060"), true, "123");
    row("bidi marks count as nothing", QStringLiteral("\u200e12\u200f\u202a3\u202c"), false, "123");
    row("soft hyphen counts as nothing", QStringLiteral("12\u00ad34"), true, "1234");
    row("variation selectors count as nothing", QStringLiteral("1\ufe0f2\U000E0100"), false, "12");
    row("tag characters count as nothing", QStringLiteral("\U000E00311"), false, "1");
    row("no-break space in an edit is a blank", QStringLiteral("12\u00a034"), false, "12 34");
    row("no-break space in a memo is a blank", QStringLiteral("12\u00a034"), true, "12 34");
    row("line separator in a memo is a line break", QStringLiteral("12\u202834"), true, "12\n34");
    row("paragraph separator in a memo is a line break", QStringLiteral("12\u202934"), true,
        "12\n34");
    row("line separator in an edit is a question mark", QStringLiteral("12\u202834"), false,
        "12?34");
    row("other spaces are question marks", QStringLiteral("1\u20032\u30003"), false,
        "1?2\xa1\xa1"
        "3");
}

void TstCodePage::textRule()
{
    QFETCH(QString, text);
    QFETCH(bool, memo);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesOf(toCodePage(text, memo ? engine::TextBox::Memo : engine::TextBox::Line)),
             bytes);
}

void TstCodePage::roundTrip()
{
    // What the engine hands back (cleaned entries, an error message quoting the entry) reads
    // as the same text in the window.
    const QString text = QStringLiteral("'上期五星 12a３€' is not a valid integer value");
    QCOMPARE(fromCodePage(toCodePage(text, engine::TextBox::Line)), text);
    QCOMPARE(fromCodePage("\x81"), QString(QChar::ReplacementCharacter));
    QCOMPARE(fromCodePage("\xa1"
                          "1"),
             QString(QChar::ReplacementCharacter) + u'1');
}

QTEST_GUILESS_MAIN(TstCodePage)
#include "tst_codepage.moc"
