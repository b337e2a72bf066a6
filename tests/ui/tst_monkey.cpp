// SPDX-License-Identifier: MIT
// A monkey on the whole window: a seeded run of random clicks, keys, typing and hostile pastes,
// all as real input events. Whenever "缩水" or "处理" runs, the window's answer is held against
// the engine run on the controls' own values as they stood when the button went down, and so is
// the scheme that "复制方案" copies, on the values as they stood when the menu closed; the
// clear, select-all and copy commands are held against the window as it stood before them.
// "粘贴方案" gets schemes copied earlier, the same damaged as a chat damages them, cut off,
// edited and made up: a rejected one must change nothing, an accepted one must set the
// conditions it reads, clear the rest, and copy again as the scheme it came from.
// "走势图" on the check tab opens the chart of its draws, held against the engine's reading of
// them (a row per draw, the newest last with exactly its items marked), then a group is chosen,
// cells clicked and copied, and the window closed with Escape. "杀号规律" opens the kill rules
// of the same draws, held against the engine's records in the order the table is sorted, then a
// header is pressed, a rule selected (its record held against its hits), a table or the chart
// copied, and "用于下期" pressed: the rule's kill set for the next draw on its group alone, the
// question answered at random when the group was in use, and the run held against the engine.
// "倍投计划" opens the staking plan of the scheme's numbers, its 注数 held against the count of
// the engine's run, its plan table and its play over the draws against the engine's, again after
// inputs typed at random (bad ones among them) and a 方式 chosen; its tables are copied.
//   VARNOK_MONKEY_SEED        the seed (printed at the start of every run)
//   VARNOK_MONKEY_EVENTS      how many events
//   VARNOK_MONKEY_LONG_PASTE  the longest run of digits a paste may carry, in characters
//   VARNOK_MONKEY_VERBOSE     1 prints every event as it is sent
#include "bases/baseoperation.h"
#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"
#include "engine/groupitems.h"
#include "engine/killrules.h"
#include "engine/resulttext.h"
#include "engine/schemecheck.h"
#include "engine/stakingplan.h"
#include "engine/stakingplay.h"
#include "engine/trend.h"
#include "killrulefigures.h"
#include "ui/app/startup.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/reportview.h"
#include "ui/history/checkreport.h"
#include "ui/history/killrulewindow.h"
#include "ui/history/plantext.h"
#include "ui/history/planwindow.h"
#include "ui/history/trendmodel.h"
#include "ui/history/trendwindow.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"
#include "ui/text/countexplanation.h"
#include "ui/text/moneytext.h"
#include "ui/text/schemetext.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>
#include <optional>

namespace {

// Set by the environment; the defaults are the short run of the test suite.
struct Settings
{
    quint64 seed = 20240611;
    int events = 3000;
    // Long pastes stay at 200,000 characters in the short run, which runs under the sanitizers
    // and Wine too; a long run takes them to a million.
    int longPaste = 200'000;
    bool verbose = false; // every event as it is sent
};

Settings settingsFromEnvironment()
{
    Settings settings;
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("VARNOK_MONKEY_SEED").toULongLong(&ok);
    if (ok)
        settings.seed = seed;
    const int events = qEnvironmentVariableIntValue("VARNOK_MONKEY_EVENTS", &ok);
    if (ok && events >= 0)
        settings.events = events;
    const int longPaste = qEnvironmentVariableIntValue("VARNOK_MONKEY_LONG_PASTE", &ok);
    if (ok && longPaste >= 0)
        settings.longPaste = longPaste;
    settings.verbose = qEnvironmentVariableIntValue("VARNOK_MONKEY_VERBOSE") != 0;
    return settings;
}

// SplitMix64: the same numbers from the same seed on every platform and compiler, which the
// standard distributions do not promise.
class Random
{
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    /// Returns 0 .. n-1.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<quint64>(n)); }
    /// Returns lo .. hi.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const QList<T> &items)
    {
        return items.at(below(items.size()));
    }
    QPoint pointIn(const QRect &rect)
    {
        return {rect.left() + below(rect.width()), rect.top() + below(rect.height())};
    }

private:
    quint64 m_state;
};

// ---- texts a person might type or paste, and some nobody should ----

const QStringList chineseWords{
    QStringLiteral("中"),   QStringLiteral("大底"),   QStringLiteral("垃圾组合"),
    QStringLiteral("上期"), QStringLiteral("五星"),   QStringLiteral("缩水"),
    QStringLiteral("号码"), QStringLiteral("一二三"), QStringLiteral("，"),
    QStringLiteral("。"),   QStringLiteral("（12）"), QStringLiteral("、"),
};
const QStringList blanks{QStringLiteral(" "),      QStringLiteral("\t"),
                         QStringLiteral("  "),     QStringLiteral("\u00A0"),
                         QStringLiteral("\u3000"), QStringLiteral("\u2003"),
                         QStringLiteral("\u202F")};
const QStringList lineBreaks{
    QStringLiteral("\n"),     QStringLiteral("\r"),     QStringLiteral("\r\n"),
    QStringLiteral("\n\r"),   QStringLiteral("\r\r\n"), QStringLiteral("\u2028"),
    QStringLiteral("\u2029"), QStringLiteral("\v"),     QStringLiteral("\f")};
// Characters that show nothing: zero-width space and joiners, byte-order mark, bidi marks and
// embeddings, soft hyphen, word joiner, variation selector, combining grapheme joiner.
const QStringList invisibles{
    QStringLiteral("\u200B"), QStringLiteral("\uFEFF"), QStringLiteral("\u200C"),
    QStringLiteral("\u200D"), QStringLiteral("\u200E"), QStringLiteral("\u200F"),
    QStringLiteral("\u202A"), QStringLiteral("\u202B"), QStringLiteral("\u202C"),
    QStringLiteral("\u202D"), QStringLiteral("\u202E"), QStringLiteral("\u2066"),
    QStringLiteral("\u2067"), QStringLiteral("\u2068"), QStringLiteral("\u2069"),
    QStringLiteral("\u00AD"), QStringLiteral("\u2060"), QStringLiteral("\uFE0F"),
    QStringLiteral("\u034F"), QStringLiteral("\u180E")};
// Emoji with skin tone, joiners, a keycap and a flag, written as escapes: clang-format releases
// differ on the widths of the characters themselves.
const QStringList emoji{QStringLiteral("\U0001F600"),
                        QStringLiteral("\U0001F3B2"),
                        QStringLiteral("\U0001F44D\U0001F3FD"),
                        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                        QStringLiteral("1\uFE0F\u20E3"),
                        QStringLiteral("\U0001F1E8\U0001F1F3"),
                        QStringLiteral("\U0001F004")};
// Digits that are not the ten ASCII ones.
const QStringList otherDigits{QStringLiteral("０"), QStringLiteral("１２"), QStringLiteral("５"),
                              QStringLiteral("٣"),  QStringLiteral("५"),    QStringLiteral("²"),
                              QStringLiteral("①"),  QStringLiteral("〇")};
const QStringList notations{QStringLiteral("(123/456)"),
                            QStringLiteral("(12,34,56,78)"),
                            QStringLiteral("1/2"),
                            QStringLiteral("12,34"),
                            QStringLiteral("-1234"),
                            QStringLiteral("+12345"),
                            QStringLiteral("0x1F"),
                            QStringLiteral("2147483647"),
                            QStringLiteral("2147483648"),
                            QStringLiteral("00000"),
                            QStringLiteral("01900"),
                            QStringLiteral("1234"),
                            QStringLiteral("-"),
                            QStringLiteral("+"),
                            QStringLiteral("(0123456789/9)"),
                            QStringLiteral("0246813579"),
                            QStringLiteral("/"),
                            QStringLiteral(",,")};

QString digits(Random &random, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.below(10));
    return text;
}

// Two-digit numbers (now and then one digit) with the separators people paste between them.
QString numberList(Random &random)
{
    static const QStringList separators{
        QStringLiteral(" "), QStringLiteral(" "),  QStringLiteral(" "),    QStringLiteral("  "),
        QStringLiteral(","), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\t"),
        QStringLiteral("/"), QStringLiteral("，"), QStringLiteral("、"),   QStringLiteral("")};
    const int count = random.between(0, 40);
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += random.pick(separators);
        const int n = random.below(100);
        text += random.chance(92) ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))
                                  : QString::number(n % 10);
    }
    return text;
}

// Junk compounds "(123/456)", one a line, or lists "(12,34,56)".
QString junkNotation(Random &random)
{
    QString text;
    const int lines = random.between(1, 4);
    for (int line = 0; line < lines; ++line) {
        if (line > 0)
            text += random.pick(lineBreaks);
        if (random.chance(50))
            text += u'(' + digits(random, random.between(1, 4)) + u'/' +
                    digits(random, random.between(1, 4)) + u')';
        else
            text += u'(' + numberList(random).left(20) + u')';
    }
    return text;
}

// A short hostile text, made of pieces of every kind above.
QString hostileText(Random &random)
{
    switch (random.below(10)) {
    case 0: { // blanks and tabs only
        QString text;
        for (int i = random.between(1, 6); i > 0; --i)
            text += random.chance(50) ? u' ' : u'\t';
        return text;
    }
    case 1: { // digit pairs between every kind of line break
        QString text;
        for (int i = random.between(1, 8); i > 0; --i)
            text += digits(random, 2) + random.pick(lineBreaks);
        return text;
    }
    case 2:
        return numberList(random);
    case 3:
        return junkNotation(random);
    case 4:
        return digits(random, random.between(1, 12));
    default:
        break;
    }
    QString text;
    for (int i = random.between(1, 6); i > 0; --i) {
        switch (random.below(12)) {
        case 0:
        case 1:
            text += digits(random, random.between(1, 6));
            break;
        case 2:
            text += random.pick(blanks);
            break;
        case 3:
            text += random.pick(lineBreaks);
            break;
        case 4:
        case 5:
            text += random.pick(invisibles);
            break;
        case 6:
            text += random.chance(50) ? random.pick(emoji) : random.pick(otherDigits);
            break;
        case 7:
            text += random.pick(chineseWords);
            break;
        case 8:
            text += random.pick(notations);
            break;
        case 9: // control characters, the NUL among them
            text += QChar(static_cast<char16_t>(random.chance(80) ? random.below(32) : 0x7F));
            break;
        case 10: // half a surrogate pair
            text += QChar(static_cast<char16_t>(random.chance(50) ? 0xD83D : 0xDE00));
            break;
        default:
            text += numberList(random).left(12);
            break;
        }
    }
    return text;
}

// The text with what cannot be seen spelled out, for the event log.
QString shown(const QString &text, int limit = 40)
{
    QString out;
    for (const QChar ch : text.left(limit)) {
        const char16_t u = ch.unicode();
        if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0) || ch.isSurrogate() || u == 0xAD ||
                 ch.category() == QChar::Other_Format || ch.category() == QChar::Mark_NonSpacing ||
                 ch.isSpace())
            out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    if (text.size() > limit)
        out += QStringLiteral("...(%1 chars)").arg(text.size());
    return u'"' + out + u'"';
}

// ---- shared schemes as chats pass them on, and made up ----

bool isNumbersLine(const QString &line)
{
    if (line.isEmpty())
        return false;
    for (const QChar c : line) {
        if (c != u' ' && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

// What a chat does to a scheme without changing what it means: the sender's name and the time
// before it and talk after it, blank lines, outer blanks, full-width and doubled blanks,
// half-width colons, CR LF or CR line ends, and the numbers' line breaks lost.
QString chatDamage(Random &random, const QString &scheme)
{
    QStringList lines = scheme.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (random.chance(40)) {
        qsizetype first = 1;
        while (first < lines.size() && !isNumbersLine(lines.at(first)))
            ++first;
        // The count line is the last; at times it loses its break too.
        const qsizetype end = random.chance(30) ? lines.size() : lines.size() - 1;
        if (first < end) {
            const QString joined = lines.mid(first, end - first)
                                       .join(random.chance(50) ? QStringLiteral(" ") : QString());
            lines.remove(first, end - first);
            lines.insert(first, joined);
        }
    }
    static const QStringList innerBlanks{QStringLiteral("  "), QStringLiteral("\u3000"),
                                         QStringLiteral("\t"), QStringLiteral("\u00A0")};
    QStringList damaged;
    if (random.chance(60))
        damaged << QStringLiteral("张三 2026/12/17 12:01:05") << QString();
    for (QString line : std::as_const(lines)) {
        if (random.chance(30))
            line.replace(u'：', u':');
        if (random.chance(30))
            line.replace(u' ', random.pick(innerBlanks));
        if (random.chance(20))
            line = random.pick(blanks) + line + random.pick(blanks);
        damaged << line;
        if (random.chance(15))
            damaged << QString();
    }
    if (random.chance(50))
        damaged << QStringLiteral("李四：好，今晚试试");
    static const QStringList lineEnds{QStringLiteral("\n"), QStringLiteral("\r\n"),
                                      QStringLiteral("\r")};
    const QString lineEnd = random.pick(lineEnds);
    return damaged.join(lineEnd) + (random.chance(50) ? lineEnd : QString());
}

// One line of a made-up scheme: a condition line of real or made-up names, captions, mode words
// and entries, numbers, a count line, the line of no condition, or anything at all.
QString madeUpLine(Random &random)
{
    switch (random.below(9)) {
    case 0:
        return numberList(random);
    case 4: {
        // A tolerance line, within the setting's values or past them, or in words.
        const int count = random.between(0, engine::maxTolerance + 2);
        return tables::toleranceCaption() +
               (random.chance(85) ? QStringLiteral("：") : QStringLiteral(":")) +
               (random.chance(20)   ? random.pick(chineseWords)
                : random.chance(50) ? QString::number(count)
                                    : tables::toleranceText(count));
    }
    case 1:
        return QStringLiteral("本次投注：后二 %1注").arg(random.below(101));
    case 2:
        return hostileText(random);
    case 3:
        return tables::nothingActiveText();
    default:
        break;
    }
    const int position = random.below(engine::conditionCount);
    QString line =
        random.chance(5)
            ? QStringLiteral("对码积")
            : QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(position)]);
    line += random.chance(85) ? QStringLiteral("：") : QStringLiteral(":");
    if (random.chance(90))
        line += random.pick(tables::keepExcludeCaptions());
    static const QStringList entries{QStringLiteral("无"),       QStringLiteral("和 24"),
                                     QStringLiteral("差 6"),     QStringLiteral("，"),
                                     QStringLiteral("和 13579"), QStringLiteral("差")};
    for (int i = random.between(0, 4); i > 0; --i) {
        line += u' ';
        switch (random.below(6)) {
        case 0:
        case 1: {
            const engine::Group group = position < engine::groupCount && random.chance(80)
                                            ? engine::Group(position)
                                            : engine::Group(random.below(engine::groupCount));
            line += random.pick(tables::itemCaptions(group));
            break;
        }
        case 2:
            line += digits(random, random.between(1, 10));
            break;
        case 3:
            line += random.pick(entries);
            break;
        case 4:
            line += QStringLiteral("%1").arg(random.below(100), 2, 10, QLatin1Char('0'));
            break;
        default:
            line += random.pick(chineseWords);
            break;
        }
    }
    return line;
}

QString madeUpScheme(Random &random)
{
    QStringList lines;
    const int heading = random.below(20);
    if (heading > 1)
        lines << tables::schemeHeading();
    else if (heading == 1)
        lines << tables::schemeHeading() + QStringLiteral("（第二版）");
    for (int i = random.between(0, 6); i > 0; --i)
        lines << madeUpLine(random);
    return lines.join(random.chance(50) ? QStringLiteral("\n") : QStringLiteral("\r\n"));
}

// ---- what the monkey compares ----

// The check groups a filter run reads, with their switches, in the engine's group order.
struct ConditionGroup
{
    engine::Group group;
    const char *checkGroup;
    const char *keepSwitch;
};
const ConditionGroup conditionGroups[] = {
    {engine::Group::Decade, "cgDecade", "rgDecade"},
    {engine::Group::Entries, "cgEntries", "rgEntries"},
    {engine::Group::Dan, "cgDan", "rgDan"},
    {engine::Group::ModalityARoute, "cgModalityARoute", "rgModalityARoute"},
    {engine::Group::ModalityAJO, "cgModalityAJO", "rgModalityAJO"},
    {engine::Group::ModalityADX, "cgModalityADX", "rgModalityADX"},
    {engine::Group::ModalityAZH, "cgModalityAZH", "rgModalityAZH"},
    {engine::Group::ModalityBRoute, "cgModalityBRoute", "rgModalityBRoute"},
    {engine::Group::ModalityBDZX, "cgModalityBDZX", "rgModalityBDZX"},
    {engine::Group::ModalityBType, "cgModalityBType", "rgModalityBType"},
    {engine::Group::Sum, "cgSum", "rgSum"},
    {engine::Group::SumResidue, "cgSumResidue", "rgSumResidue"},
    {engine::Group::Span, "cgSpan", "rgSpan"},
};

// The typed-length limits of the entries.
const std::pair<const char *, int> entryLimits[] = {
    {"edtSummation", 5}, {"edtDifference", 5}, {"edtOppositeSum", 9}, {"edtOppositeDiff", 5}};

// Every input and output of the window that a command may touch, by object name.
// The count line's tooltip, kept among the texts of a snapshot.
const QString countToolTip = QStringLiteral("edtResultCount toolTip");
// The tolerance as its list shows it, kept among the texts of a snapshot.
const QString toleranceName = QStringLiteral("cbTolerance");

struct Snapshot
{
    QMap<QString, QList<bool>> groups;
    QMap<QString, int> switches;
    QMap<QString, QString> texts;
};

QString statesText(const QList<bool> &states)
{
    QString text;
    for (const bool on : states)
        text += on ? u'1' : u'0';
    return text;
}

// Where two long texts part, with a little of each around that place.
QString textDifference(const QString &expected, const QString &actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected.at(at) == actual.at(at))
        ++at;
    const qsizetype from = qMax<qsizetype>(0, at - 10);
    return QStringLiteral("expected %1 (%2 chars), window %3 (%4 chars), parting at %5")
        .arg(shown(expected.mid(from), 60), QString::number(expected.size()),
             shown(actual.mid(from), 60), QString::number(actual.size()), QString::number(at));
}

QStringList differences(const Snapshot &expected, const Snapshot &actual)
{
    QStringList out;
    for (auto it = expected.groups.cbegin(); it != expected.groups.cend(); ++it) {
        if (actual.groups.value(it.key()) != it.value())
            out << QStringLiteral("%1: expected %2, window %3")
                       .arg(it.key(), statesText(it.value()),
                            statesText(actual.groups.value(it.key())));
    }
    for (auto it = expected.switches.cbegin(); it != expected.switches.cend(); ++it) {
        if (actual.switches.value(it.key()) != it.value())
            out << QStringLiteral("%1: expected item %2, window item %3")
                       .arg(it.key())
                       .arg(it.value())
                       .arg(actual.switches.value(it.key()));
    }
    for (auto it = expected.texts.cbegin(); it != expected.texts.cend(); ++it) {
        if (actual.texts.value(it.key()) != it.value())
            out << it.key() + QStringLiteral(": ") +
                       textDifference(it.value(), actual.texts.value(it.key()));
    }
    return out;
}

// What a base operation reads: both memos as the code page holds them, and the selected item.
struct BaseInputs
{
    std::string baseA;
    std::string baseB;
    int operation = 0;
};

const QString messageBoxTitle = QStringLiteral("Belvor二星选号工具[免费版]");

// ---- the monkey ----

class Monkey : public QObject
{
public:
    Monkey(TFrmTSFilter *window, const Settings &settings);

    /// Sends events until the count is reached or a check fails.
    void run();
    /// Returns what went wrong, or nothing.
    const QString &failure() const { return m_failure; }
    /// Returns the number of events sent so far.
    int eventCount() const { return m_eventCount; }
    /// Returns the last `count` entries of the event log.
    QStringList lastEvents(int count) const { return m_log.mid(qMax(0, m_log.size() - count)); }
    /// Returns what the run did, in counts.
    QString statistics() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One event of each kind.
    void step();
    void clickCheckGroup();
    void clickSwitch();
    void clickButton();
    void clickTab();
    void clickAnywhere();
    void rightClick();
    void turnWheel();
    void pressKey();
    void typeAscii();
    void typeChinese();
    void paste();
    void focusTextBox();
    void retype();
    void actInPopup(QWidget *popup);
    void useCheckTab();
    template <typename Window> Window *openFromCheckTab(const char *button);
    void useTrendWindow();
    void checkChart(const TrendWindow *trend, const QString &when);
    void useKillRuleWindow();
    engine::KillScores killScores() const;
    void activateKillRules(KillRuleWindow *kill);
    void checkKillRules(const KillRuleWindow *kill, const QString &when);
    void copyKillRules(KillRuleWindow *kill, const engine::KillScores &scores);
    void applyKillRule(KillRuleWindow *kill, const engine::KillScores &scores);
    void usePlanWindow();
    bool waitForPlan(const PlanWindow *plan);
    void checkPlan(const PlanWindow *plan, const QString &when, bool keptFromScheme);
    void typeIntoPlan(PlanWindow *plan);
    void copyPlan(PlanWindow *plan);
    void pasteScheme();
    void chooseTolerance();
    void stageScheme();
    void clickMenuItem(QMenu *menu, QAction *item, QPoint at);

    // How events reach the window.
    void bringToFront(QWidget *widget);
    void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}, bool twice = false);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString &text = QString());
    QWindow *keyWindow() const;
    QString nameAt(QWidget *widget, QPoint at) const;
    void log(const QString &event);

    // What the monkey checks.
    Snapshot snapshot() const;
    engine::FilterInputs filterInputs() const;
    void buttonPressed(QPushButton *button);
    void buttonClicked(QPushButton *button);
    void copyTriggered(QAction *action);
    void checkScheme();
    void checkPaste();
    void rememberScheme(const QString &scheme);
    void checkFilterRun(const Snapshot &before, const engine::FilterInputs &inputs);
    void checkBaseOperation(const Snapshot &before, const BaseInputs &inputs);
    void checkCommand(QPushButton *button, const Snapshot &before);
    void clearPage(Snapshot &expected, int page) const;
    void compare(const Snapshot &expected, const QString &command);
    void checkAfterEvent();
    void closeModal(QPointer<QWidget> modal);
    void fail(const QString &what);
    int pageOf(const QWidget *widget) const;
    void hookCheckTab();
    void checkPressed(QPushButton *button);
    void checkClicked(QPushButton *button);

    TFrmTSFilter *m_window;
    Settings m_settings;
    Random m_random;
    QTabWidget *m_tabs = nullptr;
    QPlainTextEdit *m_result = nullptr;
    QLineEdit *m_resultCount = nullptr;
    QPlainTextEdit *m_baseA = nullptr;
    QPlainTextEdit *m_baseB = nullptr;
    RadioGroup *m_operation = nullptr;
    QMap<QString, CheckGroup *> m_checkGroups;
    QMap<QString, RadioGroup *> m_switches;
    QMap<QString, QLineEdit *> m_edits;
    QMap<QString, QPlainTextEdit *> m_memos;
    QList<CheckGroup *> m_groupList;
    QList<RadioGroup *> m_switchList;
    QList<QPushButton *> m_buttonChoices; // weighted: the run and copy buttons come up more often
    QList<QWidget *> m_textBoxes;

    // The state of the window as the last button went down.
    struct Press
    {
        QPointer<QPushButton> button;
        Snapshot before;
        std::optional<engine::FilterInputs> inputs;
        std::optional<BaseInputs> bases;
    };
    std::optional<Press> m_press;
    // The state of the window as the copy menu closed, before the command it chose.
    struct MenuChoice
    {
        Snapshot before;
        engine::FilterInputs inputs;
        QString clipboard;
        QString status;
    };
    std::optional<MenuChoice> m_menuChoice;
    // Schemes copied so far, to paste into the window once it has moved on.
    QStringList m_schemes;
    // The scheme last put on the clipboard, and the scheme it must copy again as when it means
    // the same (empty when it was cut off, edited or made up).
    struct StagedScheme
    {
        QString text;
        QString source;
    };
    std::optional<StagedScheme> m_staged;
    QLabel *m_status = nullptr;
    QPushButton *m_copyButton = nullptr;
    QAction *m_pasteAction = nullptr;
    QComboBox *m_tolerance = nullptr;
    QString m_expectedResult;
    QString m_expectedCount;
    QString m_expectedExplanation;
    QStringList m_boxes; // message boxes shown and not yet accounted for

    QStringList m_log;
    int m_eventCount = 0;
    int m_popupAge = 0;
    qint64 m_slowest = 0;
    int m_slowestEvent = 0;
    QString m_failure;
    QMap<QString, int> m_counts;

    // The check tab, whose controls exist once it has been in front; its check is held against
    // the engine on the controls as they stood when its button went down.
    struct CheckPress
    {
        QPointer<QPushButton> button;
        Snapshot before;
        engine::FilterInputs inputs;
        QString draws;
        int order = 0;
        QString report;
    };
    std::optional<CheckPress> m_checkPress;
    QPointer<QPlainTextEdit> m_checkDraws;
    QPointer<ReportView> m_checkReport;
    // How the question before a kill rule replaces a group in use was answered: "是" or not.
    bool m_killRuleYes = false;
};

Monkey::Monkey(TFrmTSFilter *window, const Settings &settings)
    : m_window(window)
    , m_settings(settings)
    , m_random(settings.seed)
{
    m_tabs = window->findChild<QTabWidget *>(QStringLiteral("pcFilter"));
    for (CheckGroup *group : window->findChildren<CheckGroup *>()) {
        m_checkGroups.insert(group->objectName(), group);
        m_groupList << group;
    }
    for (RadioGroup *keepSwitch : window->findChildren<RadioGroup *>()) {
        m_switches.insert(keepSwitch->objectName(), keepSwitch);
        m_switchList << keepSwitch;
    }
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->objectName().isEmpty())
            m_edits.insert(edit->objectName(), edit);
    }
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        m_memos.insert(memo->objectName(), memo);
    // The bases and the previous draw come up more often: a base operation needs text in both
    // bases, and the conversion error needs a short number in the previous draw.
    const auto textBoxWeight = [](const QString &name) {
        return name.startsWith(u"edtFundus") ? 4
               : name == u"edtPreHM"         ? 3
               : name.startsWith(u"edtJunk") ? 2
                                             : 1;
    };
    for (QWidget *box : window->findChildren<QWidget *>()) {
        if (!m_edits.contains(box->objectName()) && !m_memos.contains(box->objectName()))
            continue;
        for (int i = textBoxWeight(box->objectName()); i > 0; --i)
            m_textBoxes << box;
    }
    m_result = m_memos.value(QStringLiteral("edtResult"));
    m_resultCount = m_edits.value(QStringLiteral("edtResultCount"));
    m_baseA = m_memos.value(QStringLiteral("edtFundusA"));
    m_baseB = m_memos.value(QStringLiteral("edtFundusB"));
    m_operation = m_switches.value(QStringLiteral("rgFundusJoinAnd"));
    m_status = window->findChild<QLabel *>(QStringLiteral("RzStatusPane1"));
    m_copyButton = window->findChild<QPushButton *>(QStringLiteral("btnCopy"));
    m_pasteAction = window->findChild<QAction *>(QStringLiteral("mnuPasteScheme"));
    m_tolerance = window->findChild<QComboBox *>(toleranceName);
    if (!m_tabs || !m_result || !m_resultCount || !m_baseA || !m_baseB || !m_operation ||
        !m_status || !m_copyButton || !m_pasteAction || !m_tolerance ||
        m_checkGroups.size() != 35 || m_switches.size() != 17 || m_memos.size() != 5)
        qFatal("the window lacks controls the monkey needs");

    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const QString name = button->objectName();
        const int weight = name == u"btnFilter"          ? 8
                           : name == u"btnFundusJoinAnd" ? 5
                           : name == u"btnCopy"          ? 3
                                                         : 1;
        for (int i = 0; i < weight; ++i)
            m_buttonChoices << button;
        connect(button, &QPushButton::pressed, this, [this, button] { buttonPressed(button); });
        connect(button, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().startsWith(u"mnuCopyTo"))
            connect(action, &QAction::triggered, this, [this, action] { copyTriggered(action); });
        else if (action->objectName() == u"mnuCopyScheme")
            connect(action, &QAction::triggered, this, &Monkey::checkScheme);
        else if (action->objectName() == u"mnuPasteScheme")
            connect(action, &QAction::triggered, this, &Monkey::checkPaste);
    }
    // The menu hides before the command it chose runs.
    auto *copyMenu = window->findChild<QMenu *>(QStringLiteral("mnuCopy"));
    if (!copyMenu)
        qFatal("the window lacks its copy menu");
    connect(copyMenu, &QMenu::aboutToHide, this, [this] {
        m_menuChoice = MenuChoice{snapshot(), filterInputs(), QGuiApplication::clipboard()->text(),
                                  m_status->text()};
        m_boxes.clear();
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, &Monkey::hookCheckTab);
    qApp->installEventFilter(this);
}

void Monkey::run()
{
    QElapsedTimer clock;
    while (m_eventCount < m_settings.events && m_failure.isEmpty()) {
        ++m_eventCount;
        const qsizetype logged = m_log.size();
        clock.start();
        step();
        if (m_failure.isEmpty())
            checkAfterEvent();
        const qint64 took = clock.elapsed();
        if (took >= 1000) {
            ++m_counts[QStringLiteral("events over a second")];
            log(QStringLiteral("(that took %1 ms)").arg(took));
        }
        if (took > m_slowest) {
            m_slowest = took;
            m_slowestEvent = m_eventCount;
        }
        if (m_settings.verbose) {
            for (qsizetype i = logged; i < m_log.size(); ++i)
                std::fprintf(stderr, "%s\n", qPrintable(m_log.at(i)));
        }
        if (m_eventCount % 10000 == 0)
            qInfo("monkey: %d events; %s", m_eventCount, qPrintable(statistics()));
    }
    // Leave no menu open behind the run.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QString Monkey::statistics() const
{
    QStringList parts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    parts << QStringLiteral("slowest event %1 (%2 ms)").arg(m_slowestEvent).arg(m_slowest);
    return parts.join(QStringLiteral(", "));
}

void Monkey::log(const QString &event)
{
    m_log << QStringLiteral("%1 %2").arg(m_eventCount).arg(event);
}

void Monkey::fail(const QString &what)
{
    if (m_failure.isEmpty())
        m_failure = what;
}

int Monkey::pageOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const int page = m_tabs->indexOf(const_cast<QWidget *>(w));
        if (page >= 0)
            return page;
    }
    return -1;
}

// ---- events ----

void Monkey::step()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        // A menu that stays open for long is closed the way a person would give up on it.
        if (++m_popupAge > 6) {
            log(QStringLiteral("key Escape (the menu stayed open)"));
            key(Qt::Key_Escape);
            return;
        }
        if (m_random.chance(60)) {
            actInPopup(popup);
            return;
        }
    } else {
        m_popupAge = 0;
    }

    struct Kind
    {
        int weight;
        void (Monkey::*send)();
    };
    static const Kind kinds[] = {
        {22, &Monkey::clickCheckGroup}, {6, &Monkey::clickSwitch},   {13, &Monkey::clickButton},
        {5, &Monkey::clickTab},         {8, &Monkey::clickAnywhere}, {1, &Monkey::rightClick},
        {1, &Monkey::turnWheel},        {14, &Monkey::pressKey},     {7, &Monkey::typeAscii},
        {3, &Monkey::typeChinese},      {6, &Monkey::paste},         {6, &Monkey::focusTextBox},
        {6, &Monkey::retype},           {3, &Monkey::pasteScheme},   {4, &Monkey::useCheckTab},
        {3, &Monkey::chooseTolerance},
    };
    int total = 0;
    for (const Kind &kind : kinds)
        total += kind.weight;
    int roll = m_random.below(total);
    for (const Kind &kind : kinds) {
        if (roll < kind.weight) {
            (this->*kind.send)();
            return;
        }
        roll -= kind.weight;
    }
}

void Monkey::bringToFront(QWidget *widget)
{
    const int page = pageOf(widget);
    if (page < 0 || m_tabs->currentIndex() == page)
        return;
    QTabBar *bar = m_tabs->tabBar();
    click(bar, m_random.pointIn(bar->tabRect(page)));
}

QString Monkey::nameAt(QWidget *top, QPoint at) const
{
    for (QWidget *w = top->childAt(at); w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            return w->objectName();
    }
    return top->objectName().isEmpty() ? QString::fromUtf8(top->metaObject()->className())
                                       : top->objectName();
}

// A click as the window system delivers it: to the window at a point, which Qt hands to
// whatever lies there, an open menu first.
void Monkey::click(QWidget *widget, QPoint at, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers, bool twice)
{
    QWidget *top = widget->window();
    QPoint point = widget->mapTo(top, at);
    if (point.isNull())
        point = QPoint(1, 1); // QTest reads the null point as "the middle"
    log(QStringLiteral("%1%2%3 %4,%5 %6")
            .arg(twice ? QStringLiteral("double ") : QString(),
                 button == Qt::RightButton ? QStringLiteral("right-click")
                                           : QStringLiteral("click"),
                 modifiers & Qt::ShiftModifier     ? QStringLiteral("+Shift")
                 : modifiers & Qt::ControlModifier ? QStringLiteral("+Ctrl")
                                                   : QString())
            .arg(point.x())
            .arg(point.y())
            .arg(top == m_window          ? nameAt(top, point)
                 : top->inherits("QMenu") ? QStringLiteral("menu ") + nameAt(top, point)
                                          : QStringLiteral("box ") + nameAt(top, point)));
    QWindow *handle = top->windowHandle();
    if (!handle)
        return;
    if (twice)
        QTest::mouseDClick(handle, button, modifiers, point);
    else
        QTest::mouseClick(handle, button, modifiers, point);
}

QWindow *Monkey::keyWindow() const
{
    // The main window hands keys on to an open menu by itself.
    return m_window->windowHandle();
}

void Monkey::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (text.isEmpty())
        QTest::keyClick(keyWindow(), key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, keyWindow(), key, text, modifiers);
}

Qt::KeyboardModifiers clickModifiers(Random &random)
{
    switch (random.below(20)) {
    case 0:
        return Qt::ShiftModifier;
    case 1:
        return Qt::ControlModifier;
    default:
        return {};
    }
}

void Monkey::clickCheckGroup()
{
    CheckGroup *group = m_random.pick(m_groupList);
    bringToFront(group);
    click(group, m_random.pointIn(group->rect()), Qt::LeftButton, clickModifiers(m_random),
          m_random.chance(5));
}

void Monkey::clickSwitch()
{
    RadioGroup *keepSwitch = m_random.pick(m_switchList);
    bringToFront(keepSwitch);
    click(keepSwitch, m_random.pointIn(keepSwitch->rect()));
}

void Monkey::clickButton()
{
    QPushButton *button = m_random.pick(m_buttonChoices);
    bringToFront(button);
    click(button, m_random.pointIn(button->rect()), Qt::LeftButton, {}, m_random.chance(3));
}

void Monkey::clickTab()
{
    QTabBar *bar = m_tabs->tabBar();
    click(bar, m_random.pointIn(bar->tabRect(m_random.below(bar->count()))));
}

void Monkey::clickAnywhere()
{
    click(m_window, m_random.pointIn(m_window->rect()), Qt::LeftButton, clickModifiers(m_random),
          m_random.chance(5));
}

void Monkey::rightClick()
{
    if (m_random.chance(70)) {
        QWidget *box = m_random.pick(m_textBoxes);
        bringToFront(box);
        click(box, m_random.pointIn(box->rect()), Qt::RightButton);
    } else {
        click(m_window, m_random.pointIn(m_window->rect()), Qt::RightButton);
    }
}

void Monkey::turnWheel()
{
    const QPoint at = m_random.pointIn(m_window->rect());
    QWidget *target = m_window->childAt(at);
    if (!target)
        target = m_window;
    const int delta = m_random.chance(50) ? 120 : -120;
    log(QStringLiteral("wheel %1 at %2,%3 %4")
            .arg(delta)
            .arg(at.x())
            .arg(at.y())
            .arg(nameAt(m_window, at)));
    QWheelEvent wheel(QPointF(target->mapFrom(m_window, at)), QPointF(m_window->mapToGlobal(at)),
                      QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(target, &wheel);
    QCoreApplication::processEvents();
}

struct KeyChoice
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

void Monkey::pressKey()
{
    static const KeyChoice keys[] = {
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
        {Qt::Key_F5, {}, "F5"},
        {Qt::Key_F5, {}, "F5"},
        {Qt::Key_Menu, {}, "Menu"},
        {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
    };
    // A digit or a letter as often as all the other keys together.
    if (m_random.chance(50)) {
        const char ch = m_random.chance(60) ? static_cast<char>('0' + m_random.below(10))
                                            : static_cast<char>('a' + m_random.below(26));
        log(QStringLiteral("key %1").arg(QLatin1Char(ch)));
        QTest::keyClick(keyWindow(), ch);
        return;
    }
    const KeyChoice &choice = keys[m_random.below(static_cast<int>(std::size(keys)))];
    log(QStringLiteral("key %1").arg(QLatin1String(choice.name)));
    key(choice.key, choice.modifiers);
}

void Monkey::typeAscii()
{
    static const QString alphabet = QStringLiteral("01234567890123456789abcxyzABC /,()-+.");
    QString text;
    if (m_random.chance(40))
        text = digits(m_random, m_random.between(1, 7));
    else
        for (int i = m_random.between(1, 10); i > 0; --i)
            text += alphabet.at(m_random.below(static_cast<int>(alphabet.size())));
    log(QStringLiteral("type ") + shown(text));
    for (const QChar ch : text)
        QTest::keyClick(keyWindow(), ch.toLatin1());
}

// Chinese comes either as key presses that carry their text or as the commit of an input
// method, which is how a person actually types it.
void Monkey::typeChinese()
{
    QString text;
    for (int i = m_random.between(1, 3); i > 0; --i)
        text += m_random.chance(80) ? m_random.pick(chineseWords) : m_random.pick(emoji);
    // An input method writes only where the focus takes input-method text, as a platform's
    // input context asks before it sends anything.
    QObject *target = QGuiApplication::focusObject();
    bool takesInputMethod = false;
    if (target) {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(target, &query);
        takesInputMethod = query.value(Qt::ImEnabled).toBool();
    }
    if (m_random.chance(50) || !takesInputMethod) {
        log(QStringLiteral("type ") + shown(text));
        // One key per character as the user sees it, so no key carries half a surrogate pair.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            key(Qt::Key_unknown, {}, text.mid(i, length));
            i += length;
        }
        return;
    }
    log(QStringLiteral("input method ") + shown(text));
    if (m_random.chance(50)) {
        QInputMethodEvent composing(QStringLiteral("zhong"), {});
        QCoreApplication::sendEvent(target, &composing);
    }
    if (QObject *now = QGuiApplication::focusObject()) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(now, &commit);
    }
    QCoreApplication::processEvents();
}

void Monkey::paste()
{
    if (m_random.chance(70))
        focusTextBox();
    QString text;
    if (m_settings.longPaste > 0 && m_random.below(150) == 0) {
        // A long run of digits, now and then broken into lines.
        const int longest = m_settings.longPaste;
        const int shortest = qMin(100'000, longest);
        text = digits(m_random, m_random.between(shortest, longest));
        if (m_random.chance(30)) {
            const int width = m_random.between(2, 80);
            for (qsizetype at = width; at < text.size(); at += width + 1)
                text.insert(at, u'\n');
        }
        ++m_counts[QStringLiteral("long pastes")];
    } else {
        text = hostileText(m_random);
    }
    const bool shiftInsert = m_random.chance(15);
    log(QStringLiteral("paste %1 by %2")
            .arg(shown(text),
                 shiftInsert ? QStringLiteral("Shift+Insert") : QStringLiteral("Ctrl+V")));
    QGuiApplication::clipboard()->setText(text);
    if (shiftInsert)
        key(Qt::Key_Insert, Qt::ShiftModifier);
    else
        key(Qt::Key_V, Qt::ControlModifier);
}

// Select everything in a text box and type over it, paste over it or delete it: how a
// person replaces the previous draw, which no clear command empties.
void Monkey::retype()
{
    focusTextBox();
    log(QStringLiteral("key Ctrl+A"));
    key(Qt::Key_A, Qt::ControlModifier);
    const int roll = m_random.below(10);
    if (roll < 5) {
        const QString text = m_random.chance(70) ? digits(m_random, m_random.between(1, 7))
                                                 : m_random.pick(notations);
        log(QStringLiteral("type ") + shown(text));
        for (const QChar ch : text)
            QTest::keyClick(keyWindow(), ch.toLatin1());
    } else if (roll < 8) {
        const QString text = hostileText(m_random);
        log(QStringLiteral("paste %1 by Ctrl+V").arg(shown(text)));
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    } else {
        log(QStringLiteral("key Delete"));
        key(Qt::Key_Delete);
    }
}

// Clicks a menu item as a hand does, the pointer moving onto it first: Qt 6.8's menus close on a
// press where the pointer has not moved since they opened, and trigger on the release only the
// item they show as the one under the pointer, which a late enter or leave can take back; so
// the pointer moves on until the item holds. A separator never does, and is clicked as it is.
void Monkey::clickMenuItem(QMenu *menu, QAction *item, QPoint at)
{
    if (!item->isSeparator() && item->isEnabled()) {
        const bool held = QTest::qWaitFor(
            [&] {
                for (int step = 8; step >= 0; --step)
                    QTest::mouseMove(menu->windowHandle(), at - QPoint(step, 0));
                return menu->activeAction() == item;
            },
            1000);
        if (!held)
            ++m_counts[QStringLiteral("menu items not taken as active")];
    }
    click(menu, at);
}

void Monkey::rememberScheme(const QString &scheme)
{
    if (m_schemes.contains(scheme))
        return;
    if (m_schemes.size() >= 30)
        m_schemes.removeFirst();
    m_schemes << scheme;
}

// Puts a scheme on the clipboard: one copied earlier, as it was or as a chat passes it on (the
// scheme of the controls as they stand joins them first), or one cut off, edited or made up.
void Monkey::stageScheme()
{
    const engine::FilterInputs inputs = filterInputs();
    const engine::FilterResult result = engine::runFilter(inputs);
    if (!result.error)
        rememberScheme(schemeText(inputs, result));
    const int roll = m_random.below(20);
    StagedScheme staged;
    QString kind;
    if (m_schemes.isEmpty() || roll >= 16) {
        staged.text = madeUpScheme(m_random);
        kind = QStringLiteral("made up");
    } else {
        const QString scheme = m_random.pick(m_schemes);
        if (roll < 6) {
            staged = {scheme, scheme};
            kind = QStringLiteral("as copied");
        } else if (roll < 12) {
            staged = {chatDamage(m_random, scheme), scheme};
            kind = QStringLiteral("through a chat");
        } else if (roll < 14) {
            staged.text = scheme.left(m_random.between(0, static_cast<int>(scheme.size())));
            kind = QStringLiteral("cut off");
        } else {
            static const QString replacements =
                QStringLiteral("0123456789 \n：保留排除无大小和差，本次后二缩水方案");
            staged.text = scheme;
            staged.text[m_random.below(static_cast<int>(scheme.size()))] =
                replacements.at(m_random.below(static_cast<int>(replacements.size())));
            kind = QStringLiteral("edited");
        }
    }
    log(QStringLiteral("clipboard: a scheme %1 %2").arg(kind, shown(staged.text, 80)));
    ++m_counts[QStringLiteral("schemes staged ") + kind];
    QGuiApplication::clipboard()->setText(staged.text);
    m_staged = std::move(staged);
}

// A scheme on the clipboard, then "粘贴方案" from the copy menu.
void Monkey::pasteScheme()
{
    stageScheme();
    click(m_copyButton, m_random.pointIn(m_copyButton->rect()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !menu->actions().contains(m_pasteAction))
        return;
    clickMenuItem(menu, m_pasteAction, m_random.pointIn(menu->actionGeometry(m_pasteAction)));
}

// The tolerance list opened by a click and a value clicked in it, or left open for the next
// events (keys, clicks or Escape); with the focus on the closed list the arrow keys change it.
void Monkey::chooseTolerance()
{
    click(m_tolerance, m_random.pointIn(m_tolerance->rect()));
    QWidget *popup = QApplication::activePopupWidget();
    auto *view = popup ? popup->findChild<QAbstractItemView *>() : nullptr;
    if (!view || m_random.chance(30))
        return;
    // The list takes its place and size as it shows.
    if (!QTest::qWaitForWindowExposed(popup))
        return;
    const QModelIndex item = view->model()->index(m_random.below(m_tolerance->count()), 0);
    const QRect where = view->visualRect(item);
    if (where.isEmpty())
        return;
    click(view->viewport(), m_random.pointIn(where));
    ++m_counts[QStringLiteral("tolerances chosen")];
}

void Monkey::focusTextBox()
{
    QWidget *box = m_random.pick(m_textBoxes);
    bringToFront(box);
    click(box, m_random.pointIn(box->rect()));
}

void Monkey::actInPopup(QWidget *popup)
{
    auto *menu = qobject_cast<QMenu *>(popup);
    const int roll = m_random.below(10);
    if (menu && roll < 5 && !menu->actions().isEmpty()) {
        QAction *action = m_random.pick(menu->actions());
        const QRect item = menu->actionGeometry(action);
        if (!item.isEmpty()) {
            clickMenuItem(menu, action, m_random.pointIn(item));
            return;
        }
    }
    if (roll < 7) {
        click(popup, m_random.pointIn(popup->rect()));
        return;
    }
    static const KeyChoice keys[] = {
        {Qt::Key_Down, {}, "Down"},     {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Return, {}, "Return"}, {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Space, {}, "Space"},   {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Left, {}, "Left"},     {Qt::Key_F5, {}, "F5"},
        {Qt::Key_P, {}, "p"},           {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    };
    const KeyChoice &choice = keys[m_random.below(static_cast<int>(std::size(keys)))];
    log(QStringLiteral("key %1 (menu open)").arg(QLatin1String(choice.name)));
    key(choice.key, choice.modifiers);
}

// ---- checks ----

Snapshot Monkey::snapshot() const
{
    Snapshot state;
    for (auto it = m_checkGroups.cbegin(); it != m_checkGroups.cend(); ++it)
        state.groups.insert(it.key(), it.value()->checkedStates());
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        state.switches.insert(it.key(), it.value()->selectedIndex());
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        state.texts.insert(it.key(), it.value()->text());
    for (auto it = m_memos.cbegin(); it != m_memos.cend(); ++it)
        state.texts.insert(it.key(), it.value()->toPlainText());
    state.texts.insert(countToolTip, m_resultCount->toolTip());
    state.texts.insert(toleranceName, m_tolerance->currentText());
    return state;
}

// The engine's inputs from the controls, read through the check and radio groups and the
// window's own code-page conversion.
engine::FilterInputs Monkey::filterInputs() const
{
    const auto modeOf = [this](const char *name) {
        return m_switches.value(QString::fromUtf8(name))->selectedIndex() == 1
                   ? engine::Switch::Exclude
                   : engine::Switch::Keep;
    };
    const auto edit = [this](const char *name) {
        return toCodePage(m_edits.value(QString::fromUtf8(name)));
    };
    engine::FilterInputs inputs;
    for (const ConditionGroup &row : conditionGroups) {
        const CheckGroup *group = m_checkGroups.value(QString::fromUtf8(row.checkGroup));
        engine::GroupInput &input = inputs.group(row.group);
        for (int i = 0; i < group->count(); ++i)
            input.checked.push_back(group->isChecked(i));
        input.mode = modeOf(row.keepSwitch);
    }
    inputs.summation = edit("edtSummation");
    inputs.difference = edit("edtDifference");
    inputs.summationDifferenceMode = modeOf("rgSummationDifference");
    inputs.oppositeSum = {edit("edtOppositeSum"), modeOf("rgOppositeSum")};
    inputs.oppositeDiff = {edit("edtOppositeDiff"), modeOf("rgOppositeDiff")};
    inputs.junkA = toCodePage(m_memos.value(QStringLiteral("edtJunkA")));
    inputs.junkB = toCodePage(m_memos.value(QStringLiteral("edtJunkB")));
    inputs.preHM = edit("edtPreHM");
    inputs.tolerance = m_tolerance->currentIndex();
    return inputs;
}

// The controls as they stand the moment a button goes down: by mouse, Space, Enter or F5.
void Monkey::buttonPressed(QPushButton *button)
{
    Press press{button, snapshot(), std::nullopt, std::nullopt};
    if (button->objectName() == u"btnFilter")
        press.inputs = filterInputs();
    else if (button->objectName() == u"btnFundusJoinAnd")
        press.bases =
            BaseInputs{toCodePage(m_baseA), toCodePage(m_baseB), m_operation->selectedIndex()};
    m_press = std::move(press);
    m_boxes.clear();
}

// Runs after the window's own handler of the same click.
void Monkey::buttonClicked(QPushButton *button)
{
    if (!m_press || m_press->button != button) {
        fail(button->objectName() + QStringLiteral(" clicked without going down first"));
        return;
    }
    const Press press = std::move(*m_press);
    m_press.reset();
    if (!button->isEnabled())
        fail(QStringLiteral("the disabled button %1 ran a command").arg(button->objectName()));
    else if (press.inputs)
        checkFilterRun(press.before, *press.inputs);
    else if (press.bases)
        checkBaseOperation(press.before, *press.bases);
    else
        checkCommand(button, press.before);
}

// The box that the conversion error shows, as the monkey notes a box when it appears.
QString errorBox(const engine::ConversionError &error)
{
    return QStringLiteral("%1|%2|%3")
        .arg(messageBoxTitle)
        .arg(static_cast<int>(QMessageBox::Critical))
        .arg(fromCodePage(error.message()));
}

void Monkey::checkFilterRun(const Snapshot &before, const engine::FilterInputs &inputs)
{
    const engine::FilterResult result = engine::runFilter(inputs);
    Snapshot expected = before;
    // The sum-difference entries are rewritten on the first number, so also when the run ends
    // in the conversion error.
    if (result.summation || result.difference)
        ++m_counts[QStringLiteral("filter runs cleaning the sum-difference entries")];
    if (result.summation)
        expected.texts[QStringLiteral("edtSummation")] = fromCodePage(*result.summation);
    if (result.difference)
        expected.texts[QStringLiteral("edtDifference")] = fromCodePage(*result.difference);
    QStringList boxes;
    if (result.error) {
        ++m_counts[QStringLiteral("filter runs ending in the error box")];
        boxes << errorBox(*result.error);
    } else {
        ++m_counts[QStringLiteral("filter runs")];
        if (inputs.tolerance != 0)
            ++m_counts[QStringLiteral("filter runs with a tolerance")];
        if (result.survivors.empty())
            ++m_counts[QStringLiteral("filter runs keeping none")];
        else if (result.survivors.size() == 100)
            ++m_counts[QStringLiteral("filter runs keeping all")];
        m_expectedResult = fromCodePage(engine::resultText(result.survivors));
        m_expectedCount =
            fromCodePage(engine::countLine(static_cast<int>(result.survivors.size())));
        expected.texts[QStringLiteral("edtResult")] = m_expectedResult;
        expected.texts[QStringLiteral("edtResultCount")] = m_expectedCount;
        m_expectedExplanation = filterExplanation(result.breakdown);
        expected.texts[countToolTip] = m_expectedExplanation;
    }
    if (m_boxes != boxes)
        fail(QStringLiteral("缩水: the engine says %1, the window showed %2")
                 .arg(boxes.isEmpty() ? QStringLiteral("no error") : boxes.join(u';'),
                      m_boxes.isEmpty() ? QStringLiteral("no box") : m_boxes.join(u';')));
    m_boxes.clear();
    compare(expected, QStringLiteral("缩水"));
}

void Monkey::checkBaseOperation(const Snapshot &before, const BaseInputs &inputs)
{
    const std::optional<bases::BaseResult> result = bases::combineBases(
        inputs.baseA, inputs.baseB, bases::operationFromIndex(inputs.operation));
    Snapshot expected = before;
    if (result) {
        ++m_counts[QStringLiteral("base operations")];
        expected.texts[QStringLiteral("edtFundusA")] = fromCodePage(result->baseA);
        expected.texts[QStringLiteral("edtFundusB")] = fromCodePage(result->baseB);
        m_expectedResult = fromCodePage(engine::resultText(result->numbers));
        m_expectedCount = fromCodePage(engine::countLine(static_cast<int>(result->numbers.size())));
        expected.texts[QStringLiteral("edtResult")] = m_expectedResult;
        expected.texts[QStringLiteral("edtResultCount")] = m_expectedCount;
        m_expectedExplanation =
            baseExplanation(*result, bases::operationFromIndex(inputs.operation));
        expected.texts[countToolTip] = m_expectedExplanation;
    } else {
        ++m_counts[QStringLiteral("base operations on an empty base")];
    }
    compare(expected, QStringLiteral("处理"));
}

// Everything on a condition tab back to its start, the previous draw apart.
void Monkey::clearPage(Snapshot &expected, int page) const
{
    for (auto it = m_checkGroups.cbegin(); it != m_checkGroups.cend(); ++it) {
        if (pageOf(it.value()) == page)
            expected.groups[it.key()] = QList<bool>(it.value()->count(), false);
    }
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it) {
        if (pageOf(it.value()) == page)
            expected.switches[it.key()] = 0;
    }
    const auto empty = [&](const QString &name, const QWidget *box) {
        if (pageOf(box) == page && name != u"edtPreHM")
            expected.texts[name] = QString();
    };
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        empty(it.key(), it.value());
    for (auto it = m_memos.cbegin(); it != m_memos.cend(); ++it)
        empty(it.key(), it.value());
}

// The clear, select-all and copy buttons against the window as it was before them.
void Monkey::checkCommand(QPushButton *button, const Snapshot &before)
{
    const QString name = button->objectName();
    Snapshot expected = before;
    if (name == u"btnClear") {
        for (int page = 0; page <= 7; ++page)
            clearPage(expected, page);
        expected.texts[toleranceName] = tables::toleranceText(0);
        m_expectedResult.clear();
        m_expectedCount.clear();
        m_expectedExplanation.clear();
        expected.texts[QStringLiteral("edtResult")] = QString();
        expected.texts[QStringLiteral("edtResultCount")] = QString();
        expected.texts[countToolTip] = QString();
    } else if (name == u"btnFundusClear") {
        expected.texts[QStringLiteral("edtFundusA")] = QString();
        expected.texts[QStringLiteral("edtFundusB")] = QString();
    } else if (name == u"btnFundusAClear") {
        expected.texts[QStringLiteral("edtFundusA")] = QString();
    } else if (name == u"btnFundusBClear") {
        expected.texts[QStringLiteral("edtFundusB")] = QString();
    } else if (name.endsWith(u"Clear")) {
        clearPage(expected, pageOf(button));
    } else if (name.endsWith(u"All")) {
        // "btnSumAll" ticks every item of "cgSum".
        const QString values = QStringLiteral("cg") + name.mid(3, name.size() - 6);
        if (!expected.groups.contains(values))
            fail(name + QStringLiteral(" has no value group ") + values);
        expected.groups[values] = QList<bool>(expected.groups.value(values).size(), true);
    } else if (name != u"btnCopy") {
        fail(QStringLiteral("no check for the button ") + name);
    }
    ++m_counts[QStringLiteral("commands")];
    compare(expected, name);
}

void Monkey::copyTriggered(QAction *action)
{
    const QString name = action->objectName();
    ++m_counts[QStringLiteral("copies")];
    const QString result = m_result->toPlainText();
    if (result != m_expectedResult)
        fail(name + QStringLiteral(": result memo ") + textDifference(m_expectedResult, result));
    QString copied;
    if (name == u"mnuCopyTo")
        copied = QGuiApplication::clipboard()->text();
    else if (name == u"mnuCopyToA")
        copied = m_baseA->toPlainText();
    else
        copied = m_baseB->toPlainText();
    if (copied != result)
        fail(name + QStringLiteral(": copy ") + textDifference(result, copied));
}

// Runs after the window's own handler. The scheme ends in the numbers and the count line of the
// engine run on the controls as the menu closed, after one line per active condition; a run that
// ends in the error shows its box and copies nothing. Either way no control changes.
void Monkey::checkScheme()
{
    if (!m_menuChoice) {
        fail(QStringLiteral("复制方案 ran without the menu closing first"));
        return;
    }
    const MenuChoice choice = std::move(*m_menuChoice);
    m_menuChoice.reset();
    const engine::FilterResult result = engine::runFilter(choice.inputs);
    const QString copied = QGuiApplication::clipboard()->text();
    QStringList boxes;
    if (result.error) {
        ++m_counts[QStringLiteral("scheme copies ending in the error box")];
        boxes << errorBox(*result.error);
        if (copied != choice.clipboard)
            fail(QStringLiteral("复制方案 copied despite the error: ") +
                 textDifference(choice.clipboard, copied));
    } else {
        ++m_counts[QStringLiteral("scheme copies")];
        rememberScheme(copied);
        const QString numbers =
            fromCodePage(engine::resultText(result.survivors)) +
            fromCodePage(engine::countLine(static_cast<int>(result.survivors.size()))) + u'\n';
        QStringList names;
        for (int position = 0; position < engine::conditionCount; ++position) {
            if (result.breakdown.conditions[static_cast<std::size_t>(position)].active)
                names << QString::fromUtf8(
                             tables::conditionNames[static_cast<std::size_t>(position)]) +
                             QStringLiteral("：");
        }
        const QStringList lines = copied.left(copied.size() - numbers.size()).split(u'\n');
        // The heading, a line for each active condition (or the one that says there is none),
        // the tolerance's when it is not 0, and the empty piece after the last line break.
        const int tolerance = choice.inputs.tolerance;
        const qsizetype conditionLines = std::max<qsizetype>(names.size(), 1);
        bool conditionsAgree = lines.size() == 2 + conditionLines + (tolerance != 0 ? 1 : 0);
        for (qsizetype i = 0; conditionsAgree && i < names.size(); ++i)
            conditionsAgree = lines.at(i + 1).startsWith(names.at(i));
        if (conditionsAgree && tolerance != 0) {
            ++m_counts[QStringLiteral("scheme copies with a tolerance")];
            conditionsAgree = lines.at(1 + conditionLines) == tables::toleranceCaption() +
                                                                  QStringLiteral("：") +
                                                                  tables::toleranceText(tolerance);
        }
        if (!copied.endsWith(numbers))
            fail(QStringLiteral("复制方案: numbers ") +
                 textDifference(numbers, copied.right(numbers.size())));
        else if (!conditionsAgree)
            fail(QStringLiteral("复制方案: the conditions %1 in %2")
                     .arg(names.join(u' '), shown(copied)));
    }
    if (m_boxes != boxes)
        fail(QStringLiteral("复制方案: the engine says %1, the window showed %2")
                 .arg(boxes.isEmpty() ? QStringLiteral("no error") : boxes.join(u';'),
                      m_boxes.isEmpty() ? QStringLiteral("no box") : m_boxes.join(u';')));
    m_boxes.clear();
    compare(choice.before, QStringLiteral("复制方案"));
}

// The box a scheme shows: what keeps it out, or that its numbers differ from its text's.
QString schemeBox(const QString &text)
{
    return QStringLiteral("%1|%2|%3")
        .arg(messageBoxTitle)
        .arg(static_cast<int>(QMessageBox::Warning))
        .arg(text);
}

// Runs after the window's own handler. A scheme the reader rejects shows its box and changes
// nothing. One it takes in leaves every condition tab as its clear does, then the scheme's
// conditions set, the previous draw as the scheme has it, and the run's result; a box when the
// numbers differ from the text's. Copied again it reads back to itself, and a scheme that a
// chat only damaged copies again as it was written.
void Monkey::checkPaste()
{
    if (!m_menuChoice) {
        fail(QStringLiteral("粘贴方案 ran without the menu closing first"));
        return;
    }
    const MenuChoice choice = std::move(*m_menuChoice);
    m_menuChoice.reset();
    QString source;
    if (m_staged && m_staged->text == choice.clipboard)
        source = m_staged->source;
    m_staged.reset();
    const SchemeReading reading = readScheme(choice.clipboard);
    QStringList boxes;
    if (reading.error) {
        ++m_counts[QStringLiteral("scheme pastes rejected")];
        if (!source.isEmpty())
            fail(QStringLiteral("粘贴方案 rejected a scheme as a chat passes it on: ") +
                 schemeErrorMessage(*reading.error));
        boxes << schemeBox(schemeErrorMessage(*reading.error));
        if (m_status->text() != choice.status)
            fail(QStringLiteral("粘贴方案 rejected, yet the status bar changed: ") +
                 m_status->text());
        if (m_boxes != boxes)
            fail(QStringLiteral("粘贴方案: expected %1, the window showed %2")
                     .arg(boxes.join(u';'),
                          m_boxes.isEmpty() ? QStringLiteral("no box") : m_boxes.join(u';')));
        m_boxes.clear();
        compare(choice.before, QStringLiteral("粘贴方案 (rejected)"));
        return;
    }

    const engine::FilterInputs &inputs = reading.scheme.inputs;
    const engine::FilterResult result = engine::runFilter(inputs);
    if (result.error) {
        fail(QStringLiteral("粘贴方案: a scheme's previous draw ended the run"));
        return;
    }
    ++m_counts[QStringLiteral("scheme pastes")];
    Snapshot expected = choice.before;
    for (int page = 0; page <= 7; ++page)
        clearPage(expected, page);
    for (const ConditionGroup &row : conditionGroups) {
        const QString name = QString::fromUtf8(row.checkGroup);
        const std::vector<bool> &checked = inputs.group(row.group).checked;
        QList<bool> states(expected.groups.value(name).size(), false);
        for (qsizetype i = 0; i < states.size() && i < static_cast<qsizetype>(checked.size()); ++i)
            states[i] = checked[static_cast<std::size_t>(i)];
        expected.groups[name] = states;
        expected.switches[QString::fromUtf8(row.keepSwitch)] =
            static_cast<int>(inputs.group(row.group).mode);
    }
    const auto setText = [&expected](const char *name, const std::string &text) {
        expected.texts[QString::fromUtf8(name)] = fromCodePage(text);
    };
    setText("edtSummation", result.summation ? *result.summation : inputs.summation);
    setText("edtDifference", result.difference ? *result.difference : inputs.difference);
    setText("edtOppositeSum", inputs.oppositeSum.text);
    setText("edtOppositeDiff", inputs.oppositeDiff.text);
    setText("edtJunkA", inputs.junkA);
    setText("edtJunkB", inputs.junkB);
    setText("edtPreHM", inputs.preHM);
    expected.texts[toleranceName] = tables::toleranceText(inputs.tolerance);
    if (inputs.tolerance != 0)
        ++m_counts[QStringLiteral("scheme pastes with a tolerance")];
    expected.switches[QStringLiteral("rgSummationDifference")] =
        static_cast<int>(inputs.summationDifferenceMode);
    expected.switches[QStringLiteral("rgOppositeSum")] = static_cast<int>(inputs.oppositeSum.mode);
    expected.switches[QStringLiteral("rgOppositeDiff")] =
        static_cast<int>(inputs.oppositeDiff.mode);
    const int given = static_cast<int>(result.survivors.size());
    m_expectedResult = fromCodePage(engine::resultText(result.survivors));
    m_expectedCount = fromCodePage(engine::countLine(given));
    m_expectedExplanation = filterExplanation(result.breakdown);
    expected.texts[QStringLiteral("edtResult")] = m_expectedResult;
    expected.texts[QStringLiteral("edtResultCount")] = m_expectedCount;
    expected.texts[countToolTip] = m_expectedExplanation;
    compare(expected, QStringLiteral("粘贴方案"));

    const bool agrees =
        result.survivors == reading.scheme.numbers && reading.scheme.count.value_or(given) == given;
    if (agrees) {
        ++m_counts[QStringLiteral("scheme pastes agreeing with their numbers")];
    } else {
        boxes << schemeBox(
            tables::schemeDiffersMessage(given, static_cast<int>(reading.scheme.numbers.size())));
        if (!source.isEmpty())
            fail(QStringLiteral("粘贴方案: a scheme as a chat passes it on gave other numbers"));
    }
    const QString status = agrees ? tables::schemeAgreesText(given) : tables::schemeDiffersText();
    if (m_status->text() != status)
        fail(QStringLiteral("粘贴方案: status bar %1, expected %2").arg(m_status->text(), status));
    if (m_boxes != boxes)
        fail(QStringLiteral("粘贴方案: expected %1, the window showed %2")
                 .arg(boxes.isEmpty() ? QStringLiteral("no box") : boxes.join(u';'),
                      m_boxes.isEmpty() ? QStringLiteral("no box") : m_boxes.join(u';')));
    m_boxes.clear();

    // The round trip: copied again, the scheme is the one pasted, and reads back to itself.
    const engine::FilterInputs now = filterInputs();
    const engine::FilterResult nowResult = engine::runFilter(now);
    if (nowResult.error) {
        fail(QStringLiteral("粘贴方案: the pasted conditions end a run in the error"));
        return;
    }
    const QString again = schemeText(now, nowResult);
    if (!source.isEmpty() && again != source)
        fail(QStringLiteral("粘贴方案 then 复制方案: ") + textDifference(source, again));
    const SchemeReading back = readScheme(again);
    if (back.error) {
        fail(QStringLiteral("复制方案 wrote a scheme 粘贴方案 rejects: ") +
             schemeErrorMessage(*back.error));
        return;
    }
    const engine::FilterResult backResult = engine::runFilter(back.scheme.inputs);
    if (backResult.survivors != result.survivors || back.scheme.numbers != result.survivors ||
        schemeText(back.scheme.inputs, backResult) != again)
        fail(QStringLiteral("粘贴方案: the scheme copied again does not read back to itself: ") +
             shown(again, 200));
    if (source.isEmpty())
        rememberScheme(again);
}

void Monkey::compare(const Snapshot &expected, const QString &command)
{
    const QStringList found = differences(expected, snapshot());
    if (!found.isEmpty())
        fail(command + QStringLiteral(": ") + found.join(QStringLiteral("; ")));
}

void Monkey::checkAfterEvent()
{
    if (!m_window->isVisible())
        fail(QStringLiteral("the window closed"));
    if (QWidget *modal = QApplication::activeModalWidget()) {
        fail(QStringLiteral("a modal window stayed open: ") + modal->windowTitle());
        modal->close();
    }
    if (!m_boxes.isEmpty())
        fail(QStringLiteral("a message box outside a filter run: ") + m_boxes.join(u';'));
    const QString result = m_result->toPlainText();
    if (result != m_expectedResult)
        fail(QStringLiteral("result memo changed outside a command: ") +
             textDifference(m_expectedResult, result));
    if (m_resultCount->text() != m_expectedCount)
        fail(QStringLiteral("count line changed outside a command: ") +
             textDifference(m_expectedCount, m_resultCount->text()));
    if (m_resultCount->toolTip() != m_expectedExplanation)
        fail(QStringLiteral("count line's explanation changed outside a command: ") +
             textDifference(m_expectedExplanation, m_resultCount->toolTip()));
    for (const RadioGroup *keepSwitch : m_switchList) {
        const int selected = keepSwitch->selectedIndex();
        if (selected < 0 || selected >= keepSwitch->count())
            fail(QStringLiteral("%1 has no selected item").arg(keepSwitch->objectName()));
    }
    for (const auto &[name, limit] : entryLimits) {
        const QString text = m_edits.value(QString::fromUtf8(name))->text();
        if (text.size() > limit)
            fail(QStringLiteral("%1 holds %2 characters, more than %3: %4")
                     .arg(QString::fromUtf8(name))
                     .arg(text.size())
                     .arg(limit)
                     .arg(shown(text)));
    }
    // A message box or a menu takes the focus with it; the person clicks back into the window.
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != m_window) {
        log(QStringLiteral("activate the window"));
        ++m_counts[QStringLiteral("window activations")];
        m_window->activateWindow();
        QCoreApplication::processEvents();
    }
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{

    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isModal()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                m_boxes << QStringLiteral("%1|%2|%3")
                               .arg(box->windowTitle())
                               .arg(static_cast<int>(box->icon()))
                               .arg(box->text());
            else
                m_boxes << QStringLiteral("modal window ") + widget->objectName();
            // Closed from inside its own event loop, which starts once it is shown.
            QTimer::singleShot(0, this,
                               [this, modal = QPointer<QWidget>(widget)] { closeModal(modal); });
        }
    }
    return QObject::eventFilter(watched, event);
}

// The box goes the way a person closes it: Enter, Escape, Space or a click on its button.
void Monkey::closeModal(QPointer<QWidget> modal)
{
    if (!modal || !modal->isVisible())
        return;
    auto *box = qobject_cast<QMessageBox *>(modal.data());
    QWindow *handle = modal->windowHandle();
    // The question before a kill rule replaces a group: either button, Return (its default,
    // "否") or Escape.
    if (box && handle && box->objectName() == u"msgKillRule") {
        static const char *const answers[] = {"click 是", "click 否", "Return", "Escape"};
        const int answer = m_random.below(4);
        log(QStringLiteral("answer the kill rule's question by %1")
                .arg(QString::fromUtf8(answers[answer])));
        m_killRuleYes = answer == 0;
        if (answer < 2) {
            QAbstractButton *button = box->button(answer == 0 ? QMessageBox::Yes : QMessageBox::No);
            click(button, m_random.pointIn(button->rect()));
        } else {
            QTest::keyClick(handle, answer == 2 ? Qt::Key_Return : Qt::Key_Escape);
        }
        if (modal && modal->isVisible()) {
            fail(QStringLiteral("杀号规律: the question stayed open"));
            box->done(QMessageBox::No);
        }
        return;
    }
    const int way = box && handle ? m_random.below(4) : 4;
    static const char *const ways[] = {"Return", "Escape", "Space", "click OK", "code"};
    log(QStringLiteral("close the box by %1").arg(QLatin1String(ways[way])));
    switch (way) {
    case 0:
        QTest::keyClick(handle, Qt::Key_Return);
        break;
    case 1:
        QTest::keyClick(handle, Qt::Key_Escape);
        break;
    case 2:
        QTest::keyClick(handle, Qt::Key_Space);
        break;
    case 3:
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            click(ok, m_random.pointIn(ok->rect()));
        break;
    default:
        break;
    }
    if (modal && modal->isVisible()) {
        if (way < 4) {
            log(QStringLiteral("the box stayed open; closed by code"));
            ++m_counts[QStringLiteral("boxes that stayed open")];
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

// ---- the check tab ----

// Once the tab has been in front its controls exist; its buttons are watched from then on.
void Monkey::hookCheckTab()
{
    if (m_checkDraws)
        return;
    m_checkDraws = m_window->findChild<QPlainTextEdit *>(QStringLiteral("edtCheckDraws"));
    m_checkReport = m_window->findChild<ReportView *>(QStringLiteral("edtCheckReport"));
    if (!m_checkDraws)
        return;
    for (const char *name : {"btnCheck", "btnCheckClear"}) {
        auto *button = m_window->findChild<QPushButton *>(QString::fromLatin1(name));
        connect(button, &QPushButton::pressed, this, [this, button] { checkPressed(button); });
        connect(button, &QPushButton::clicked, this, [this, button] { checkClicked(button); });
    }
}

// Pastes or types past draws, flips their order, checks or clears, on the check tab.
void Monkey::useCheckTab()
{
    const int page = m_tabs->indexOf(m_window->findChild<QWidget *>(QStringLiteral("tsCheck")));
    if (m_tabs->currentIndex() != page) {
        log(QStringLiteral("click the check tab"));
        click(m_tabs->tabBar(), m_random.pointIn(m_tabs->tabBar()->tabRect(page)));
    }
    if (!m_checkDraws || m_tabs->currentIndex() != page)
        return;
    const auto clickControl = [this](const char *name) {
        auto *w = m_window->findChild<QWidget *>(QString::fromLatin1(name));
        log(QStringLiteral("click ") + QString::fromLatin1(name));
        click(w, m_random.pointIn(w->rect()));
    };
    const int roll = m_random.below(16);
    if (roll >= 14) {
        usePlanWindow();
    } else if (roll >= 12) {
        useKillRuleWindow();
    } else if (roll >= 10) {
        useTrendWindow();
    } else if (roll < 4) {
        // Draws as results pages list them, with lines that hold none and hostile pieces.
        QString text;
        for (int line = m_random.below(12); line > 0; --line) {
            switch (m_random.below(5)) {
            case 0:
                text += QStringLiteral("2026-12-%1 第%2期 ")
                            .arg(m_random.between(10, 31))
                            .arg(digits(m_random, 7));
                for (const QChar d : digits(m_random, 5))
                    text += d + QStringLiteral(" ");
                break;
            case 1:
                text += digits(m_random, 3) + u' ' + digits(m_random, 5);
                break;
            case 2:
                text += digits(m_random, 5);
                break;
            case 3:
                text += QStringLiteral("第%1期").arg(digits(m_random, 3));
                break;
            default:
                text += hostileText(m_random);
                break;
            }
            text += u'\n';
        }
        clickControl("edtCheckDraws");
        log(QStringLiteral("paste %1 by Ctrl+V").arg(shown(text)));
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    } else if (roll < 5) {
        clickControl("edtCheckDraws");
        const QString text = digits(m_random, 5);
        log(QStringLiteral("type ") + text);
        for (const QChar ch : text)
            QTest::keyClick(keyWindow(), ch.toLatin1());
        key(Qt::Key_Return);
    } else if (roll < 6) {
        auto *order = m_window->findChild<RadioGroup *>(QStringLiteral("rgCheckOrder"));
        const int item = m_random.below(order->count());
        log(QStringLiteral("click rgCheckOrder %1").arg(item));
        click(order, m_random.pointIn(order->itemRect(item)));
    } else if (roll < 9) {
        clickControl("btnCheck");
    } else {
        clickControl("btnCheckClear");
    }
}

// Presses a button of the check tab that opens a window of its own; returns the window, or
// null when it did not open.
template <typename Window> Window *Monkey::openFromCheckTab(const char *button)
{
    auto *pressed = m_window->findChild<QPushButton *>(QString::fromLatin1(button));
    log(QStringLiteral("click ") + QString::fromLatin1(button));
    click(pressed, m_random.pointIn(pressed->rect()));
    // A long memo's chart shows once its text is taken and read, a moment after the press.
    auto *opened = m_window->findChild<Window *>();
    QElapsedTimer waited;
    waited.start();
    while ((!opened || !opened->isVisible()) && waited.elapsed() < 600'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        opened = m_window->findChild<Window *>();
    }
    if (!opened || !opened->isVisible()) {
        fail(QStringLiteral("%1: its window did not open").arg(pressed->text()));
        return nullptr;
    }
    return opened;
}

// Opens the chart of the draws with "走势图", holds it against the engine, uses it a little with
// the mouse and the keys (a group chosen, cells clicked, copied), and closes it with Escape.
void Monkey::useTrendWindow()
{
    auto *trend = openFromCheckTab<TrendWindow>("btnCheckTrend");
    if (!trend)
        return;
    ++m_counts[QStringLiteral("charts opened")];
    checkChart(trend, QStringLiteral("opened"));
    auto *table = trend->findChild<QTableView *>(QStringLiteral("tvTrend"));
    auto *groups = trend->findChild<QComboBox *>(QStringLiteral("cbTrendGroup"));
    auto *copy = trend->findChild<QPushButton *>(QStringLiteral("btnTrendCopy"));
    for (int action = m_random.below(5); action > 0; --action) {
        switch (m_random.below(4)) {
        case 0: {
            log(QStringLiteral("chart: choose a group"));
            click(groups, m_random.pointIn(groups->rect()));
            if (QWidget *popup = QApplication::activePopupWidget()) {
                click(popup, m_random.pointIn(popup->rect()));
                if (QApplication::activePopupWidget() == popup)
                    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
            }
            ++m_counts[QStringLiteral("chart groups chosen")];
            checkChart(trend, QStringLiteral("group ") + groups->currentText());
            break;
        }
        case 1:
            log(QStringLiteral("chart: click a cell"));
            click(table->viewport(), m_random.pointIn(table->viewport()->rect()), Qt::LeftButton,
                  clickModifiers(m_random));
            break;
        case 2: {
            static const Qt::Key moves[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                            Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Home};
            const Qt::Key move = moves[m_random.below(static_cast<int>(std::size(moves)))];
            log(QStringLiteral("chart: key %1").arg(QKeySequence(move).toString()));
            QTest::keyClick(trend->windowHandle(), move,
                            m_random.chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        default: {
            const bool byKey = m_random.chance(50);
            log(byKey ? QStringLiteral("chart: Ctrl+C") : QStringLiteral("chart: click 复制"));
            QApplication::clipboard()->clear();
            if (byKey) {
                table->setFocus();
                QTest::keyClick(trend->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            } else {
                click(copy, m_random.pointIn(copy->rect()));
            }
            ++m_counts[QStringLiteral("charts copied")];
            // Copied with its column headers, one line a row, whatever was selected.
            const QString copied = QApplication::clipboard()->text();
            if (table->model()->rowCount() > 0 && !copied.endsWith(u'\n'))
                fail(QStringLiteral("走势图: copied %1").arg(shown(copied)));
            break;
        }
        }
    }
    log(QStringLiteral("chart: key Escape"));
    QTest::keyClick(trend->windowHandle(), Qt::Key_Escape);
    if (trend->isVisible())
        fail(QStringLiteral("走势图: Escape left the chart window open"));
}

// The chart against the engine: a row per draw of the memo and the figures under them, or the
// empty sentence; the newest draw last, with exactly the items its number falls in marked.
void Monkey::checkChart(const TrendWindow *trend, const QString &when)
{
    const auto *order = m_window->findChild<RadioGroup *>(QStringLiteral("rgCheckOrder"));
    const engine::DrawList list =
        engine::readDraws(toCodePage(m_checkDraws->toPlainText(), engine::TextBox::Memo));
    const auto *table = trend->findChild<QTableView *>(QStringLiteral("tvTrend"));
    const auto *groups = trend->findChild<QComboBox *>(QStringLiteral("cbTrendGroup"));
    const QAbstractItemModel *model = table->model();
    const int draws = static_cast<int>(list.draws.size());
    const int rows = draws == 0 ? 0 : draws + TrendModel::FigureCount;
    if (model->rowCount() != rows || table->isVisible() != (draws > 0)) {
        fail(QStringLiteral("走势图 %1: %2 rows for %3 draws")
                 .arg(when)
                 .arg(model->rowCount())
                 .arg(draws));
        return;
    }
    if (draws == 0)
        return;
    const auto group = static_cast<engine::Group>(groups->currentIndex());
    const engine::Draw &newest =
        order->selectedIndex() == 1 ? list.draws.back() : list.draws.front();
    const int row = draws - 1;
    const QString lastTwo = model->index(row, TrendModel::LastTwoColumn).data().toString();
    if (lastTwo != QStringLiteral("%1").arg(newest.number(), 2, 10, QChar(u'0')))
        fail(QStringLiteral("走势图 %1: the newest row shows %2").arg(when, lastTwo));
    const int items = engine::groupItemCount(group);
    if (model->columnCount() != TrendModel::FirstItemColumn + items)
        fail(QStringLiteral("走势图 %1: %2 columns").arg(when).arg(model->columnCount()));
    for (int item = 0; item < items; ++item) {
        const bool marked = model->index(row, TrendModel::FirstItemColumn + item)
                                .data(TrendModel::MarkedRole)
                                .toBool();
        if (marked !=
            engine::itemNumbers(group, item).test(static_cast<std::size_t>(newest.number())))
            fail(QStringLiteral("走势图 %1: item %2 of the newest draw %3 marked")
                     .arg(when)
                     .arg(item)
                     .arg(marked ? QString() : QStringLiteral("not")));
    }
}

// Opens the kill rules of the draws with "杀号规律", holds them against the engine, uses the
// window a little with the mouse and the keys (a header pressed, a rule selected, a table or
// the chart copied, "用于下期"), and closes it with Escape.
void Monkey::useKillRuleWindow()
{
    auto *kill = openFromCheckTab<KillRuleWindow>("btnCheckKillRules");
    if (!kill)
        return;
    ++m_counts[QStringLiteral("kill rules opened")];
    checkKillRules(kill, QStringLiteral("opened"));
    const engine::KillScores scores = killScores();
    auto *table = kill->findChild<QTableView *>(QStringLiteral("tvKillRules"));
    for (int action = m_random.below(5); action > 0 && scores.best() >= 0; --action) {
        switch (m_random.below(4)) {
        case 0: {
            QHeaderView *header = table->horizontalHeader();
            const int column = m_random.below(header->count());
            log(QStringLiteral("kill rules: press header %1").arg(column));
            click(header->viewport(),
                  QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2));
            ++m_counts[QStringLiteral("kill rules sorted")];
            checkKillRules(kill, QStringLiteral("sorted by %1").arg(column));
            break;
        }
        case 1: {
            const int row = m_random.below(engine::killRuleCount);
            table->scrollTo(table->model()->index(row, 0));
            log(QStringLiteral("kill rules: select row %1").arg(row));
            click(table->viewport(),
                  table->visualRect(table->model()->index(row, m_random.below(8))).center());
            ++m_counts[QStringLiteral("kill rules selected")];
            checkKillRules(kill, QStringLiteral("row %1 selected").arg(row));
            break;
        }
        case 2:
            copyKillRules(kill, scores);
            break;
        default:
            applyKillRule(kill, scores);
            break;
        }
        if (!m_failure.isEmpty())
            return;
    }
    activateKillRules(kill);
    log(QStringLiteral("kill rules: key Escape"));
    QTest::keyClick(kill->windowHandle(), Qt::Key_Escape);
    if (kill->isVisible() || kill->isWorking())
        fail(QStringLiteral("杀号规律: Escape left the window open or working"));
}

// Opens the staking plan of the scheme's numbers with "倍投计划", holds it against the engine,
// types into its inputs at random, chooses a 方式 and copies a table, holding it against the
// engine after each, and closes it with Escape.
void Monkey::usePlanWindow()
{
    auto *plan = openFromCheckTab<PlanWindow>("btnCheckPlan");
    if (!plan || !waitForPlan(plan))
        return;
    ++m_counts[QStringLiteral("plans opened")];
    checkPlan(plan, QStringLiteral("opened"), true);
    for (int action = m_random.below(7); action > 0 && m_failure.isEmpty(); --action) {
        switch (m_random.below(5)) {
        case 0:
        case 1:
        case 2:
            typeIntoPlan(plan);
            break;
        case 3: {
            const QList<QRadioButton *> modes = plan->findChildren<QRadioButton *>();
            QRadioButton *mode = modes.at(m_random.below(static_cast<int>(modes.size())));
            log(QStringLiteral("plan: choose ") + mode->objectName());
            click(mode, m_random.pointIn(mode->rect()));
            ++m_counts[QStringLiteral("plan 方式 chosen")];
            break;
        }
        default:
            copyPlan(plan);
            break;
        }
        if (!waitForPlan(plan))
            return;
        checkPlan(plan, QStringLiteral("after event %1").arg(m_eventCount), false);
    }
    plan->activateWindow();
    if (!QTest::qWaitForWindowActive(plan))
        log(QStringLiteral("plan: the window did not become active"));
    log(QStringLiteral("plan: key Escape"));
    QTest::keyClick(plan->windowHandle(), Qt::Key_Escape);
    if (plan->isVisible() || plan->isWorking())
        fail(QStringLiteral("倍投计划: Escape left the window open or working"));
}

// A long memo's play takes a moment on the window's workers.
bool Monkey::waitForPlan(const PlanWindow *plan)
{
    QElapsedTimer waited;
    waited.start();
    while (plan->isWorking() && waited.elapsed() < 600'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (plan->isWorking())
        fail(QStringLiteral("倍投计划: the play did not end"));
    return !plan->isWorking();
}

// The window against the engine: 注数 the count of the scheme's run (as the window opens), the
// inputs read from their text and refused as the engine refuses them, the plan table step by
// step, and the play over the memo's draws draw by draw with its net result.
void Monkey::checkPlan(const PlanWindow *plan, const QString &when, bool keptFromScheme)
{
    const auto text = [plan](const char *name) {
        return plan->findChild<QLineEdit *>(QString::fromUtf8(name))->text();
    };
    const auto label = [plan](const char *name) {
        return plan->findChild<QLabel *>(QString::fromUtf8(name));
    };
    const engine::FilterInputs scheme = filterInputs();
    const engine::FilterResult run = engine::runFilter(scheme);
    if (keptFromScheme && !run.error &&
        text("edtPlanKept") != QString::number(run.survivors.size()))
        fail(QStringLiteral("倍投计划 %1: 注数 %2 where the scheme keeps %3")
                 .arg(when, text("edtPlanKept"))
                 .arg(run.survivors.size()));

    engine::PlanInputs inputs;
    const auto whole = [&text](const char *name) {
        return wholeFromText(text(name)).value_or(-1);
    };
    const auto money = [&text](const char *name) {
        return moneyFromText(text(name)).value_or(-1);
    };
    const auto narrow = [](qint64 value) {
        return static_cast<int>(std::clamp<qint64>(value, -1, 1'000'000'000));
    };
    inputs.kept = narrow(whole("edtPlanKept"));
    inputs.unitStake = money("edtPlanUnitStake");
    inputs.unitPrize = money("edtPlanUnitPrize");
    inputs.steps = narrow(whole("edtPlanSteps"));
    inputs.startMultiplier = whole("edtPlanStart");
    inputs.multiplierCap = whole("edtPlanCap");
    inputs.profitRate = narrow(whole("edtPlanProfitRate"));
    inputs.fixedProfit = money("edtPlanFixedProfit");
    inputs.doublingFactor = narrow(whole("edtPlanDoubling"));
    const std::pair<const char *, engine::StakingMode> modes[] = {
        {"rbPlanProfitRate", engine::StakingMode::ProfitRate},
        {"rbPlanFixedProfit", engine::StakingMode::FixedProfit},
        {"rbPlanDoubling", engine::StakingMode::Doubling},
        {"rbPlanFixedMultiplier", engine::StakingMode::FixedMultiplier}};
    for (const auto &[name, mode] : modes) {
        if (plan->findChild<QRadioButton *>(QString::fromUtf8(name))->isChecked())
            inputs.mode = mode;
    }
    const auto *table = plan->findChild<QTableView *>(QStringLiteral("tvPlan"))->model();
    if (const std::optional<engine::PlanInputError> error = engine::checkPlanInputs(inputs)) {
        const QLabel *message = label("lblPlanMessage");
        const auto *record = plan->findChild<QTableView *>(QStringLiteral("tvPlayRecord"));
        if (!message->isVisible() || table->rowCount() != 0 || record->model()->rowCount() != 0 ||
            !message->text().startsWith(QString::fromUtf8(planFieldRow(error->field).name)))
            fail(QStringLiteral("倍投计划 %1: refused %2 as \"%3\" with %4 rows")
                     .arg(when, QString::fromUtf8(planFieldRow(error->field).name), message->text())
                     .arg(table->rowCount()));
        return;
    }
    if (label("lblPlanMessage")->isVisible()) {
        fail(QStringLiteral("倍投计划 %1: inputs in range refused: %2")
                 .arg(when, label("lblPlanMessage")->text()));
        return;
    }
    const engine::StakingPlan stakes = engine::planStakes(inputs);
    const int steps = static_cast<int>(stakes.steps().size());
    bool same = table->rowCount() == steps;
    for (int row = 0; same && row < steps; ++row) {
        const engine::PlanStep &step = stakes.steps()[static_cast<std::size_t>(row)];
        same = table->index(row, 1).data().toString() == QString::number(step.multiplier) &&
               table->index(row, 3).data().toString() == moneyText(step.outlay);
    }
    if (!same || label("lblPlanNone")->isVisible() != (steps == 0))
        fail(QStringLiteral("倍投计划 %1: a table of %2 rows for a plan of %3 steps")
                 .arg(when)
                 .arg(table->rowCount())
                 .arg(steps));

    const auto *order = m_window->findChild<RadioGroup *>(QStringLiteral("rgCheckOrder"));
    const engine::SchemeCheck check = engine::checkScheme(
        scheme, engine::readDraws(toCodePage(m_checkDraws->toPlainText(), engine::TextBox::Memo)),
        order->selectedIndex() == 1 ? engine::DrawOrder::NewestLast
                                    : engine::DrawOrder::NewestFirst);
    const auto *record = plan->findChild<QTableView *>(QStringLiteral("tvPlayRecord"))->model();
    if (check.error() || check.checked() == 0) {
        if (!label("lblPlayMessage")->isVisible() || record->rowCount() != 0)
            fail(QStringLiteral("倍投计划 %1: a play without draws to play on").arg(when));
        return;
    }
    const engine::PlanPlay play = engine::playPlan(check.verdicts(), inputs);
    const QString net = QStringLiteral("净结果 %1 元").arg(moneyText(play.net()));
    if (record->rowCount() != static_cast<int>(play.draws().size()) ||
        !label("lblPlayFigures")->text().contains(net))
        fail(QStringLiteral("倍投计划 %1: %2 draws played, \"%3\"; the engine plays %4, %5")
                 .arg(when)
                 .arg(record->rowCount())
                 .arg(label("lblPlayFigures")->text())
                 .arg(play.draws().size())
                 .arg(net));
}

// Types over an input of the plan: a figure in its range, one out of it, or what nobody should.
void Monkey::typeIntoPlan(PlanWindow *plan)
{
    QList<QLineEdit *> inputs;
    for (QLineEdit *input : plan->findChildren<QLineEdit *>()) {
        if (input->isEnabled() && input->objectName().startsWith(u"edtPlan"))
            inputs << input;
    }
    QLineEdit *input = inputs.at(m_random.below(static_cast<int>(inputs.size())));
    // Now and then the person puts right what the window says is wrong: the input its line
    // names, back to its default, or 注数 down to where a hit pays.
    const auto *message = plan->findChild<QLabel *>(QStringLiteral("lblPlanMessage"));
    const auto *none = plan->findChild<QLabel *>(QStringLiteral("lblPlanNone"));
    std::optional<QString> putRight;
    if (message->isVisible() && m_random.chance(60)) {
        for (const PlanFieldRow &row : planFieldRows) {
            QLineEdit *named = plan->findChild<QLineEdit *>(QString::fromUtf8(row.objectName));
            if (named->isEnabled() && message->text().startsWith(QString::fromUtf8(row.name))) {
                input = named;
                putRight = row.field == engine::PlanField::Kept
                               ? QString::number(m_random.between(1, 40))
                               : QString::fromUtf8(row.defaultText);
            }
        }
    } else if (none->isVisible() && m_random.chance(60)) {
        input = plan->findChild<QLineEdit *>(QStringLiteral("edtPlanKept"));
        putRight = QString::number(m_random.between(1, 40));
    }
    static const QStringList figures{
        QStringLiteral("1"),    QStringLiteral("2"),  QStringLiteral("3"),   QStringLiteral("5"),
        QStringLiteral("10"),   QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("0.5"),
        QStringLiteral("1.25"), QStringLiteral("98"), QStringLiteral("1000")};
    static const QStringList wrong{QString(),
                                   QStringLiteral("0"),
                                   QStringLiteral("-1"),
                                   QStringLiteral("abc"),
                                   QStringLiteral("2.0005"),
                                   QStringLiteral("１２"),
                                   QStringLiteral("100000001"),
                                   QStringLiteral("1e3")};
    QString typed = putRight.value_or(QString());
    switch (putRight ? -1 : m_random.below(10)) {
    case -1:
        break;
    case 0:
    case 1:
        typed = m_random.pick(wrong);
        break;
    case 2:
        typed = digits(m_random, m_random.between(1, 25));
        break;
    case 3:
        typed = hostileText(m_random);
        break;
    case 4:
        typed = QString::number(m_random.between(1, 100));
        break;
    default:
        typed = m_random.pick(figures);
        break;
    }
    log(QStringLiteral("plan: type %1 into %2").arg(shown(typed), input->objectName()));
    click(input, m_random.pointIn(input->rect()));
    QTest::keyClick(plan->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    if (typed.isEmpty())
        QTest::keyClick(plan->windowHandle(), Qt::Key_Delete);
    else
        QTest::sendKeyEvent(QTest::Click, plan->windowHandle(), Qt::Key_unknown, typed,
                            Qt::NoModifier);
    ++m_counts[QStringLiteral("plan inputs typed")];
}

// The plan table or the draw-by-draw record copied, by its button or Ctrl+C: a line a row after
// the headers (the plan whole, the record whole when nothing in it is selected).
void Monkey::copyPlan(PlanWindow *plan)
{
    const bool record = m_random.chance(50);
    auto *table = plan->findChild<QTableView *>(record ? QStringLiteral("tvPlayRecord")
                                                       : QStringLiteral("tvPlan"));
    // Behind the line that refuses an input, or a line instead of the play, there is nothing
    // to copy.
    if (!table->isVisible())
        return;
    const bool byKey = m_random.chance(50);
    log(QStringLiteral("plan: copy %1 by %2")
            .arg(table->objectName(),
                 byKey ? QStringLiteral("Ctrl+C") : QStringLiteral("its button")));
    QApplication::clipboard()->clear();
    if (byKey) {
        plan->activateWindow();
        if (!QTest::qWaitForWindowActive(plan))
            log(QStringLiteral("plan: the window did not become active"));
        table->setFocus();
        QTest::keyClick(plan->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    } else {
        auto *copy = plan->findChild<QPushButton *>(record ? QStringLiteral("btnPlayCopy")
                                                           : QStringLiteral("btnPlanCopy"));
        click(copy, m_random.pointIn(copy->rect()));
    }
    ++m_counts[QStringLiteral("plans copied")];
    const QString copied = QApplication::clipboard()->text();
    const int rows = table->model()->rowCount();
    const bool whole = !record || table->selectionModel()->selectedIndexes().isEmpty();
    if (rows > 0 && (!copied.endsWith(u'\n') || (whole && copied.count(u'\n') != rows + 1)))
        fail(QStringLiteral("倍投计划: copied %1 of %2 rows").arg(shown(copied)).arg(rows));
}

// A question box or the run's error box took the focus with it; the person comes back to the
// window before using its keys.
void Monkey::activateKillRules(KillRuleWindow *kill)
{
    // Under Wine a box closed a moment ago may give the activation back to its owner, the main
    // window, only after the kill rules' window has taken it: the window is activated until it
    // stays active.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (QApplication::activeWindow() != kill) {
            log(QStringLiteral("kill rules: activate the window"));
            kill->activateWindow();
            if (!QTest::qWaitForWindowActive(kill)) {
                log(QStringLiteral("kill rules: the window did not become active"));
                return;
            }
        }
        QTest::qWait(20);
        if (QApplication::activeWindow() == kill)
            return;
    }
}

engine::KillScores Monkey::killScores() const
{
    const auto *order = m_window->findChild<RadioGroup *>(QStringLiteral("rgCheckOrder"));
    return engine::scoreKillRules(
        engine::readDraws(toCodePage(m_checkDraws->toPlainText(), engine::TextBox::Memo)),
        order->selectedIndex() == 1 ? engine::DrawOrder::NewestLast
                                    : engine::DrawOrder::NewestFirst);
}

// The table against the engine: every rule's hits and z, in the order its header's indicator
// says, equal figures in rule order; the selected rule's record a row per scored draw with its
// hits; or the sentence of too few draws.
void Monkey::checkKillRules(const KillRuleWindow *kill, const QString &when)
{
    const engine::KillScores scores = killScores();
    const auto *table = kill->findChild<QTableView *>(QStringLiteral("tvKillRules"));
    const QAbstractItemModel *model = table->model();
    if (scores.best() < 0) {
        if (model->rowCount() != 0 || table->isVisible())
            fail(QStringLiteral("杀号规律 %1: a table of %2 draws")
                     .arg(when)
                     .arg(scores.drawCount()));
        return;
    }
    if (model->rowCount() != engine::killRuleCount) {
        fail(QStringLiteral("杀号规律 %1: %2 rows").arg(when).arg(model->rowCount()));
        return;
    }
    const QHeaderView *header = table->horizontalHeader();
    const int column = header->sortIndicatorSection();
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    int previous = -1;
    for (int row = 0; row < engine::killRuleCount; ++row) {
        const int rule = killRuleNamed(model->index(row, 0).data().toString());
        if (rule < 0) {
            fail(QStringLiteral("杀号规律 %1: row %2 names no rule").arg(when).arg(row));
            return;
        }
        const engine::KillRecord &record = scores.record(rule);
        if (model->index(row, 2).data().toString() != QString::number(record.hits) ||
            model->index(row, 6).data().toString() != QString::number(record.z, 'f', 2))
            fail(QStringLiteral("杀号规律 %1: %2 shows other figures than the engine's")
                     .arg(when, killRuleTitle(rule)));
        if (previous >= 0) {
            const double before = killRuleFigure(scores, previous, column);
            const double now = killRuleFigure(scores, rule, column);
            if ((ascending ? now < before : now > before) || (now == before && rule < previous))
                fail(QStringLiteral("杀号规律 %1: %2 after %3 out of order by column %4")
                         .arg(when, killRuleTitle(rule), killRuleTitle(previous))
                         .arg(column));
        }
        previous = rule;
    }
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    const int selected = killRuleNamed(model->index(current.row(), 0).data().toString());
    const auto *record = kill->findChild<QTableView *>(QStringLiteral("tvKillRecord"))->model();
    int hits = 0;
    for (int row = 0; row < record->rowCount(); ++row)
        hits += record->index(row, 4).data().toString() == u"中" ? 1 : 0;
    if (record->rowCount() != scores.record(selected).scored ||
        hits != scores.record(selected).hits)
        fail(QStringLiteral("杀号规律 %1: the record of %2 shows %3 draws, %4 hits")
                 .arg(when, killRuleTitle(selected))
                 .arg(record->rowCount())
                 .arg(hits));
}

// A table or the chart copied, by its button or Ctrl+C: a line a row after the headers.
void Monkey::copyKillRules(KillRuleWindow *kill, const engine::KillScores &scores)
{
    static const char *const what[][2] = {{"tvKillRules", "btnKillRulesCopy"},
                                          {"tvKillRecord", "btnKillRecordCopy"},
                                          {"chKillRule", "btnKillChartCopy"}};
    const int which = m_random.below(3);
    auto *target = kill->findChild<QWidget *>(QString::fromLatin1(what[which][0]));
    const bool byKey = m_random.chance(50);
    log(QStringLiteral("kill rules: copy %1 by %2")
            .arg(QString::fromLatin1(what[which][0]),
                 byKey ? QStringLiteral("Ctrl+C") : QStringLiteral("its button")));
    QApplication::clipboard()->clear();
    if (byKey) {
        activateKillRules(kill);
        target->setFocus();
        QTest::keyClick(kill->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    } else {
        auto *copy = kill->findChild<QPushButton *>(QString::fromLatin1(what[which][1]));
        click(copy, m_random.pointIn(copy->rect()));
    }
    ++m_counts[QStringLiteral("kill rules copied")];
    const QString copied = QApplication::clipboard()->text();
    const auto *table = qobject_cast<QTableView *>(target);
    const bool whole = which != 1 || table->selectionModel()->selectedIndexes().isEmpty();
    const qsizetype rows = which == 0 ? engine::killRuleCount
                           : whole    ? scores.record(0).scored
                                      : -1;
    if (!copied.endsWith(u'\n') || (rows >= 0 && copied.count(u'\n') != rows + 1))
        fail(QStringLiteral("杀号规律: copied %1").arg(shown(copied)));
}

// "用于下期": the selected rule's kill set for the next draw, as the engine names it from all the
// draws, ticked alone in its group on "排除", asked first when the group is in use, and the run
// held against the engine; "否" changes nothing.
void Monkey::applyKillRule(KillRuleWindow *kill, const engine::KillScores &scores)
{
    const auto *table = kill->findChild<QTableView *>(QStringLiteral("tvKillRules"));
    const int rule =
        killRuleNamed(table->model()->index(table->currentIndex().row(), 0).data().toString());
    const engine::Group group = engine::killRule(rule).group;
    const ConditionGroup &row = conditionGroups[static_cast<int>(group)];
    const QString checkGroup = QString::fromUtf8(row.checkGroup);
    const QString keepSwitch = QString::fromUtf8(row.keepSwitch);
    const Snapshot before = snapshot();
    const bool inUse =
        before.switches.value(keepSwitch) == 1 || before.groups.value(checkGroup).contains(true);
    engine::FilterInputs inputs = filterInputs();
    m_boxes.clear();
    m_killRuleYes = false;
    auto *apply = kill->findChild<QPushButton *>(QStringLiteral("btnKillApply"));
    log(QStringLiteral("kill rules: click 用于下期 on %1").arg(killRuleTitle(rule)));
    click(apply, m_random.pointIn(apply->rect()));
    ++m_counts[QStringLiteral("kill rules applied")];
    const QString question = QStringLiteral("%1|%2|%3")
                                 .arg(messageBoxTitle)
                                 .arg(static_cast<int>(QMessageBox::Question))
                                 .arg(tables::killRuleReplaceQuestion(group));
    if (inUse != m_boxes.contains(question))
        fail(
            QStringLiteral("用于下期 on %1: %2 in use, the question %3")
                .arg(checkGroup, inUse ? QStringLiteral("") : QStringLiteral("not"),
                     m_boxes.contains(question) ? QStringLiteral("asked") : QStringLiteral("not")));
    m_boxes.removeAll(question);
    if (inUse && !m_killRuleYes) {
        ++m_counts[QStringLiteral("kill rules not put on a group in use")];
        compare(before, QStringLiteral("用于下期 answered no"));
        return;
    }
    const std::uint32_t items = scores.nextKill(rule);
    Snapshot expected = before;
    QList<bool> states(before.groups.value(checkGroup).size(), false);
    engine::GroupInput &input = inputs.group(group);
    for (qsizetype item = 0; item < states.size(); ++item) {
        states[item] = (items >> item) & 1U;
        input.checked[static_cast<std::size_t>(item)] = states[item];
    }
    expected.groups[checkGroup] = states;
    expected.switches[keepSwitch] = 1;
    input.mode = engine::Switch::Exclude;
    checkFilterRun(expected, inputs);
}

void Monkey::checkPressed(QPushButton *button)
{
    const auto *order = m_window->findChild<RadioGroup *>(QStringLiteral("rgCheckOrder"));
    m_checkPress = CheckPress{button,
                              snapshot(),
                              filterInputs(),
                              m_checkDraws->toPlainText(),
                              order->selectedIndex(),
                              m_checkReport->text()};
    m_boxes.clear();
}

// Runs after the window's own handler: the report is the engine's check of the draws as they
// stood, or the error box with the report as it was; no other control changes.
void Monkey::checkClicked(QPushButton *button)
{
    if (!m_checkPress || m_checkPress->button != button) {
        fail(button->objectName() + QStringLiteral(" clicked without going down first"));
        return;
    }
    const CheckPress press = std::move(*m_checkPress);
    m_checkPress.reset();
    // A long memo is checked on a worker; the report is in once the button is enabled again.
    QElapsedTimer waited;
    waited.start();
    while (!button->isEnabled() && waited.elapsed() < 600'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QString report = press.report;
    QString draws = press.draws;
    QStringList boxes;
    if (button->objectName() == u"btnCheckClear") {
        ++m_counts[QStringLiteral("check tab clears")];
        report.clear();
        draws.clear();
    } else {
        const engine::DrawList list =
            engine::readDraws(toCodePage(press.draws, engine::TextBox::Memo));
        const engine::SchemeCheck result = engine::checkScheme(
            press.inputs, list,
            press.order == 1 ? engine::DrawOrder::NewestLast : engine::DrawOrder::NewestFirst);
        if (result.error()) {
            ++m_counts[QStringLiteral("checks ending in the error box")];
            boxes << errorBox(*result.error());
        } else {
            ++m_counts[QStringLiteral("checks")];
            report = checkReportText(result, list);
        }
    }
    if (m_boxes != boxes)
        fail(QStringLiteral("验证: the engine says %1, the window showed %2")
                 .arg(boxes.isEmpty() ? QStringLiteral("no error") : boxes.join(u';'),
                      m_boxes.isEmpty() ? QStringLiteral("no box") : m_boxes.join(u';')));
    m_boxes.clear();
    if (m_checkReport->text() != report)
        fail(QStringLiteral("验证: report ") + textDifference(report, m_checkReport->text()));
    if (m_checkDraws->toPlainText() != draws)
        fail(QStringLiteral("验证: draws ") + textDifference(draws, m_checkDraws->toPlainText()));
    compare(press.before, button->objectName());
}

} // namespace

class TstMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents();
};

namespace {

QtMessageHandler qtMessageHandler = nullptr;

// The offscreen platform says so at every menu it opens; nothing to learn from it.
void dropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"This plugin does not support"))
        return;
    qtMessageHandler(type, context, message);
}

} // namespace

void TstMonkey::initTestCase()
{
    qtMessageHandler = qInstallMessageHandler(dropOffscreenNotes);
}

void TstMonkey::randomEvents()
{
    const Settings settings = settingsFromEnvironment();
    qInfo("monkey: seed %llu, %d events, long pastes up to %d characters "
          "(VARNOK_MONKEY_SEED, VARNOK_MONKEY_EVENTS, VARNOK_MONKEY_LONG_PASTE)",
          static_cast<unsigned long long>(settings.seed), settings.events, settings.longPaste);

    const std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QElapsedTimer clock;
    clock.start();
    Monkey monkey(window.get(), settings);
    monkey.run();
    qInfo("monkey: %d events in %.1f s; %s", monkey.eventCount(),
          static_cast<double>(clock.elapsed()) / 1000.0, qPrintable(monkey.statistics()));

    if (!monkey.failure().isEmpty()) {
        // Straight to the error stream: Qt Test stops printing after its two thousandth message.
        std::fprintf(stderr, "monkey: the last events before the failure:\n");
        for (const QString &event : monkey.lastEvents(200))
            std::fprintf(stderr, "  %s\n", qPrintable(event));
        // One pass over the pattern, so no "%" in the failure is taken for a placeholder.
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 (again with VARNOK_MONKEY_SEED=%1 "
                                        "VARNOK_MONKEY_EVENTS=%2 VARNOK_MONKEY_LONG_PASTE=%4)")
                             .arg(QString::number(settings.seed),
                                  QString::number(monkey.eventCount()), monkey.failure(),
                                  QString::number(settings.longPaste))));
    }
}

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
