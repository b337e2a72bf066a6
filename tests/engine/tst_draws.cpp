// SPDX-License-Identifier: MIT
#include "checkcases.h"
#include "engine/codepage.h"
#include "engine/draws.h"

#include <QTest>

#include <string>

using namespace engine;

namespace {

// The draws as "name|digits|line", one per draw, so a failure shows what was read.
QStringList drawsText(const DrawList &list)
{
    // The name is still in code page bytes and must go through fromCodePage, while the digits are
    // plain ASCII text.
    QStringList texts;
    for (const Draw &draw : list.draws)
        texts << QString::fromStdU16String(fromCodePage(draw.name)) + u'|' +
                     QString::fromStdString(draw.text()) + u'|' + QString::number(draw.line);
    return texts;
}

} // namespace

// QTest pairs readDraws with readDraws_data by name and runs it once for each row. A row holds a
// memo and the three things read from it: the draws, the count of skipped lines and the numbers of
// the ambiguous lines.
class TestDraws : public QObject
{
    Q_OBJECT

private slots:
    void readDraws_data()
    {
        // Column names and types must match the QFETCH calls in readDraws, and each row streams
        // its values in this order.
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QList<int>>("ambiguous");

        // A row needs a value of the column's exact type, so the empty list is named once here.
        const QList<int> none;
        QTest::newRow("results page line, digits spaced")
            << "2026-12-16 第2026346期 1 2 3 4 5" << QStringList{"2026-12-16 第2026346期|12345|1"}
            << 0 << none;
        QTest::newRow("issue then one run")
            << "346 12345" << QStringList{"346|12345|1"} << 0 << none;
        // The run opens the line, so the name is empty. What follows the run is dropped.
        QTest::newRow("run then sum") << "12345 和值15" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("commas") << "1,2,3,4,5" << QStringList{"|12345|1"} << 0 << none;
        // The longest runs here have four, three and three digits, and no line has five singles,
        // so all three count as skipped.
        QTest::newRow("date alone, issue alone, issue and sum")
            << "2026-12-16\n第346期\n100期 11" << QStringList{} << 3 << none;
        // Full-width digits come out as ASCII, and the leading zero stays because the draw is
        // compared as text.
        QTest::newRow("full-width run")
            << "第9期 ０１２３４" << QStringList{"第9期|01234|1"} << 0 << none;
        QTest::newRow("full-width, spaced")
            << "７　８　９　０　１" << QStringList{"|78901|1"} << 0 << none;
        QTest::newRow("full-width, full-width commas")
            << "第5期 １，２，３，４，５" << QStringList{"第5期|12345|1"} << 0 << none;
        QTest::newRow("half- and full-width mixed in one run")
            << "x 1２3４5" << QStringList{"x|12345|1"} << 0 << none;
        // The earlier run is not lost: it becomes part of the name.
        QTest::newRow("two five-digit runs: the last")
            << "12345 67890" << QStringList{"12345|67890|1"} << 0 << none;
        // No five digits are cut out of a longer run.
        QTest::newRow("six-digit run is no draw") << "123456" << QStringList{} << 1 << none;
        // The pair 12 is a run of its own and gives no single digit, which leaves only 3 4 5 6.
        QTest::newRow("four singles after a pair") << "12 3 4 5 6" << QStringList{} << 1 << none;
        QTest::newRow("blank lines passed over, CR LF, line numbers kept")
            << "\r\n  \r\n第1期 11111\r\n\r\n第2期 22222\r\n"
            << QStringList{"第1期|11111|3", "第2期|22222|5"} << 0 << none;
        QTest::newRow("a line of text is skipped") << "开奖号码\n00000\n--\n"
                                                   << QStringList{"|00000|2"} << 2 << none;
        QTest::newRow("no line break at the end")
            << "98765" << QStringList{"|98765|1"} << 0 << none;

        // What may stand between single digits.
        QTest::newRow("singles end at a Chinese word: the span after them is no digit")
            << "第2026002期 2 3 3 5 8 跨度6" << QStringList{"第2026002期|23358|1"} << 0 << none;
        // If the row went on past the x, the 6 would make six singles and the line would be
        // ambiguous.
        QTest::newRow("singles end at a letter")
            << "1 2 3 4 5 x 6" << QStringList{"|12345|1"} << 0 << none;
        // The 7 is a single digit too, but 期 keeps it out of the row.
        QTest::newRow("tabs, CR LF") << "第7期\t3\t1\t4\t1\t5\r\n"
                                     << QStringList{"第7期|31415|1"} << 0 << none;
        // With exactly five singles the marks may differ. Equal marks matter only when there are
        // more than five.
        QTest::newRow("Chinese and ASCII punctuation, mixed")
            << "0、1；2：3-4" << QStringList{"|01234|1"} << 0 << none;
        QTest::newRow("full-width marks: ．－／｜")
            << "5．6－7／8｜9" << QStringList{"|56789|1"} << 0 << none;
        // Several marks may stand between two digits. The name is whatever precedes the first
        // digit, here the opening bracket.
        QTest::newRow("brackets") << "【1】【2】【3】【4】【5】" << QStringList{"【|12345|1"} << 0
                                  << none;
        QTest::newRow("a Chinese character between singles breaks them")
            << "1 2 和 3 4 5" << QStringList{} << 1 << none;
        // A plain question mark stands in for the lost character, so the ASCII one must not count
        // as a mark, unlike the full-width one in the next row.
        QTest::newRow("a character the code page cannot hold (?) breaks them")
            << "1 2 \U0001F600 3 4 5" << QStringList{} << 1 << none;
        QTest::newRow("a full-width question mark is punctuation")
            << "1？2？3？4？5" << QStringList{"|12345|1"} << 0 << none;

        // The ends of the ranges of marks: the ASCII ones beside the digits and the letters; in
        // row A1 "·" and "—" are marks, the signs "ˉ" and "々" between them and "±" after "】"
        // are not.
        QTest::newRow("at signs") << "1@2@3@4@5" << QStringList{"|12345|1"} << 0 << none;
        // "/" and ":" enclose the digits in ASCII, and "[" follows Z.
        QTest::newRow("ASCII marks next to the digits and capitals")
            << "1!2/3:4[5" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("ASCII marks next to the small letters and DEL")
            << "6`7{8~9 0" << QStringList{"|67890|1"} << 0 << none;
        QTest::newRow("middle dots") << "1·2·3·4·5" << QStringList{"|12345|1"} << 0 << none;
        QTest::newRow("dashes") << "1—2—3—4—5" << QStringList{"|12345|1"} << 0 << none;
        // In GBK the middle dot is A1 A4 and the macron A1 A5, so an upper bound one too high
        // would fail here.
        QTest::newRow("a macron after the middle dot breaks them")
            << "1ˉ2ˉ3ˉ4ˉ5" << QStringList{} << 1 << none;
        // The repeat sign is A1 A9, just below the dash at A1 AA, which checks the lower bound.
        QTest::newRow("a repeat sign before the dash breaks them")
            << "1々2々3々4々5" << QStringList{} << 1 << none;
        QTest::newRow("a plus-minus after the last bracket breaks them")
            << "1±2±3±4±5" << QStringList{} << 1 << none;

        // More than five singles in a row: five with the same mark between each.
        QTest::newRow("issue digit then the draw: 1、1 2 3 4 5")
            << "1、1 2 3 4 5" << QStringList{"1、|12345|1"} << 0 << none;
        // Six singles in a row: the gap after 0 is a blank and the other four are commas, so only
        // 4 5 2 0 3 has equal marks. The last 5 is cut off by the word before it.
        QTest::newRow("a letter's digit, the draw with full-width commas, then the span")
            << "No.0 ４，５，２，０，３ 跨度5" << QStringList{"No.0|45203|1"} << 0 << none;
        QTest::newRow("draw with commas, then sum and span spaced")
            << "1,2,3,4,5 6 3" << QStringList{"|12345|1"} << 0 << none;
        // Without the blanks the gaps read - , , , , and so the 8 falls outside the draw.
        QTest::newRow("blanks around the marks left out")
            << "8 - 1 ,2 , 3,4 ,5" << QStringList{"8 -|12345|1"} << 0 << none;
        // Three groups of five fit equally well: 12030, 20306 and 03063. The line gives no draw,
        // and it is not counted as skipped either.
        QTest::newRow("draw, sum tail and span all spaced: ambiguous")
            << "1 2 0 3 0 6 3" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("six spaced singles: ambiguous")
            << "1 1 2 3 4 5" << QStringList{} << 0 << QList<int>{1};
        // Commas and blanks alternate, so no group fits, yet more than five singles still make the
        // line ambiguous, not skipped.
        QTest::newRow("seven singles, no five with equal marks: ambiguous")
            << "1,2 3,4 5,6 7" << QStringList{} << 0 << QList<int>{1};
        // The day 1 joins the row and makes six singles. In the next row the day 01 is a pair and
        // stays out.
        QTest::newRow("a one-digit day before spaced digits: ambiguous")
            << "2026-12-1 2 3 4 5 6" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("a two-digit day before spaced digits")
            << "2026-12-01 2 3 4 5 6" << QStringList{"2026-12-01|23456|1"} << 0 << none;
        QTest::newRow("ambiguous lines kept apart from skipped ones, by line")
            << "第1期\n1 2 3 4 5 6\n\n23456\n9 8 7 6 5 4 3\n"
            << QStringList{"|23456|4"} << 1 << QList<int>{2, 5};

        // A five-digit run and singles on one line: the last of them decides.
        QTest::newRow("five-digit run after ambiguous singles: the run")
            << "1 2 3 4 5 6 开奖 12345" << QStringList{"1 2 3 4 5 6 开奖|12345|1"} << 0 << none;
        // An ambiguous row that comes last wins over the clear run 12345. There is no falling back
        // to the earlier one.
        QTest::newRow("five-digit run before ambiguous singles: ambiguous")
            << "2026346 12345 1 2 3 4 5 6" << QStringList{} << 0 << QList<int>{1};
        QTest::newRow("five-digit run after a draw of singles: the run")
            << "1 2 3 4 5 67890" << QStringList{"1 2 3 4 5|67890|1"} << 0 << none;
        QTest::newRow("draw of singles after a five-digit run: the singles")
            << "第2026346期 20263 4 6 1 2 3" << QStringList{"第2026346期 20263|46123|1"} << 0
            << none;
        // Were the run merely passed over, 1 2 3 9 0 would look like five singles.
        QTest::newRow("a five-digit run breaks a row of singles")
            << "1 2 3 45678 9 0" << QStringList{"1 2 3|45678|1"} << 0 << none;

        // Full-width blanks: nothing on their own, trimmed off a name.
        QTest::newRow("a line of full-width blanks is blank")
            << "\u3000\u3000\n 　\t\n12345" << QStringList{"|12345|3"} << 0 << none;
        QTest::newRow("a no-break space is a blank")
            << "\u00A0\n\u00A0第3期\u00A012345" << QStringList{"第3期|12345|2"} << 0 << none;
        QTest::newRow("name trimmed of full-width blanks")
            << "\u3000第2026014期\u3000 1 2 3 4 5" << QStringList{"第2026014期|12345|1"} << 0
            << none;
    }
    void readDraws()
    {
        QFETCH(QString, memo);
        QFETCH(QStringList, draws);
        QFETCH(int, skipped);
        QFETCH(QList<int>, ambiguous);
        // The qualifier is needed: inside the class, plain readDraws would name this test slot.
        const DrawList list = engine::readDraws(gbk(memo));
        QCOMPARE(drawsText(list), draws);
        QCOMPARE(list.skippedLines, skipped);
        QCOMPARE(QList<int>(list.ambiguousLines.begin(), list.ambiguousLines.end()), ambiguous);
    }

    // The reader walks characters, not bytes: a lead byte followed by a digit is no Chinese
    // character (trail bytes lie above the digits), so the digit still counts.
    void readDrawsWalksCharacters()
    {
        // The literal is split because a hex escape has no length limit and would swallow the
        // digits. B5 DA is 第, and 81 is a lone lead byte. A reader that took 81 and "1" as a pair
        // would be left with 2345 and find no draw.
        const DrawList list = engine::readDraws(std::string("\xB5\xDA\x81") + "12345");
        QCOMPARE(drawsText(list), QStringList{QStringLiteral("第\uFFFD|12345|1")});
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDraws)
#include "tst_draws.moc"
