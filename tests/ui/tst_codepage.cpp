// SPDX-License-Identifier: MIT
// The crossing from the window's text into the code page: the table against Qt's own GBK codec
// where Qt has one, and the rules as the window's one-line edits and memos hand their text over.
#include "ui/text/codepage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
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

// What the window adds to the engine's rules (tests/engine/tst_codepagerules.cpp): which rules a
// control's text follows, a one-line edit's or a memo's, and the text as the control holds it.
void TstCodePage::textRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const QString &text, bool memo, const QByteArray &bytes) {
        QTest::newRow(name) << text << memo << bytes;
    };
    row("line separator in an edit is a question mark", QStringLiteral("12\u202834"), false,
        "12?34");
    row("line separator in a memo is a line break", QStringLiteral("12\u202834"), true, "12\n34");
    row("paragraph separator in a memo is a line break", QStringLiteral("12\u202934"), true,
        "12\n34");
    row("no-break space in an edit is a blank", QStringLiteral("12\u00a034"), false, "12 34");
    row("no-break space in a memo is a blank", QStringLiteral("12\u00a034"), true, "12 34");
    row("emoji in an edit is one question mark",
        QStringLiteral("1\U0001F600"
                       "2"),
        false, "1?2");
    row("chinese in a memo is two bytes a character", QStringLiteral("格式：12"), true,
        "\xb8\xf1\xca\xbd\xa3\xba"
        "12");
}

void TstCodePage::textRule()
{
    QFETCH(QString, text);
    QFETCH(bool, memo);
    QFETCH(QByteArray, bytes);
    if (memo) {
        QPlainTextEdit box;
        box.setPlainText(text);
        QCOMPARE(bytesOf(toCodePage(&box)), bytes);
    } else {
        QLineEdit box;
        box.setText(text);
        QCOMPARE(bytesOf(toCodePage(&box)), bytes);
    }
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

QTEST_MAIN(TstCodePage)
#include "tst_codepage.moc"
