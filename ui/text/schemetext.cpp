// SPDX-License-Identifier: MIT
#include "ui/text/schemetext.h"

#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

// Writes a filter run as a scheme that can be shared as text, and reads such a text back into
// filter inputs. schemeText puts down the heading, a line per active condition, the tolerance if
// there is one, the surviving numbers and the count line. readScheme hands pasted text to a
// SchemeReader, which finds the heading, sends condition lines to the reader of their kind and
// stops at the first problem, which schemeErrorMessage words for the user. Both directions take
// their captions from the same tables and helpers, so a changed caption changes what is written
// and what is recognised together.
QString modeWord(engine::Switch mode)
{
    return tables::keepExcludeCaptions().at(static_cast<int>(mode));
}

// The ticked items by their captions: with "保留" the numbers that land on them stay, with
// "排除" they go.
QString groupHolding(const engine::FilterInputs &inputs, engine::Group group)
{
    const engine::GroupInput &input = inputs.group(group);
    const QStringList captions = tables::itemCaptions(group);
    QStringList ticked;
    // Bounded by both lists, so a `checked` vector shorter than the captions counts its missing
    // items as not ticked.
    for (int i = 0; i < captions.size() && i < static_cast<int>(input.checked.size()); ++i) {
        if (input.checked[static_cast<std::size_t>(i)])
            ticked << captions.at(i);
    }
    return modeWord(input.mode) + u' ' + ticked.join(u' ');
}

// The two parts of the sum-difference line, "和 24，差 6".
QString summationLabel()
{
    return QStringLiteral("和");
}
QString differenceLabel()
{
    return QStringLiteral("差");
}
// The reader splits on this comma and also on "," and "、", so a changed separator has to be added
// to the pattern in readSummationDifference.
QString partSeparator()
{
    return QStringLiteral("，");
}

// Stands for an entry without digits and for a junk condition that rejects no number. readJunk
// compares with this same word, so writer and reader have to share it.
QString noneWord()
{
    return QStringLiteral("无");
}

// An entry as the run reads it: the digits it holds, each once, in order of first appearance;
// every other character matches no value. An entry with text but no digit holds no value and is
// written "无", which read back into the edit holds none either, so a pasted scheme copies again
// as it came.
QString entryText(const std::string &text)
{
    QString digits;
    // Going byte by byte is sound in GBK: the second byte of a two-byte character is 0x40 or
    // higher, so it cannot pass for an ASCII digit. "3a53" becomes "35".
    for (const char c : text) {
        if (c >= '0' && c <= '9' && !digits.contains(QLatin1Char(c)))
            digits += QLatin1Char(c);
    }
    return digits.isEmpty() ? noneWord() : digits;
}

// The entries as the run matched them: after the clean-up, and an empty one (which holds every
// value) left out.
QString summationDifferenceHolding(const engine::FilterInputs &inputs,
                                   const engine::FilterResult &result)
{
    // The text in the result takes precedence; the typed text is used where the result carries
    // none.
    const std::string &summation = result.summation ? *result.summation : inputs.summation;
    const std::string &difference = result.difference ? *result.difference : inputs.difference;
    QStringList parts;
    if (!summation.empty())
        parts << summationLabel() + u' ' + entryText(summation);
    if (!difference.empty())
        parts << differenceLabel() + u' ' + entryText(difference);
    // With "保留", a sum entry of 24 and a difference entry of 6, this gives "保留 和 24，差 6".
    return modeWord(inputs.summationDifferenceMode) + u' ' + parts.join(partSeparator());
}

QString entryHolding(const engine::EntryInput &entry)
{
    return modeWord(entry.mode) + u' ' + entryText(entry.text);
}

// Only the two-digit tokens of the junk memos can match a number; they are all written out,
// however long the memos are.
QString junkHolding(const engine::NumberSet &junk)
{
    // Built from the set of rejected numbers, not from the memos, so the numbers come out
    // ascending and without duplicates, whatever order they were typed in.
    std::string numbers;
    for (int n = 0; n < 100; ++n) {
        if (!junk.test(static_cast<std::size_t>(n)))
            continue;
        if (!numbers.empty())
            numbers += ' ';
        numbers += engine::twoDigits(n);
    }
    // The junk condition has no switch of its own to write; the word is fixed, and readJunk
    // refuses a line that says anything else.
    return modeWord(engine::Switch::Exclude) + u' ' +
           (numbers.empty() ? noneWord() : fromCodePage(numbers));
}

QString holding(const engine::FilterInputs &inputs, const engine::FilterResult &result,
                int position)
{
    // The first positions are the check groups, so a position below groupCount is also the
    // engine::Group value. readCondition relies on the same layout, and its switch has to cover
    // the same conditions as this one.
    if (position < engine::groupCount)
        return groupHolding(inputs, engine::Group(position));
    switch (position) {
    case engine::ConditionSummationDifference:
        return summationDifferenceHolding(inputs, result);
    case engine::ConditionOppositeSum:
        return entryHolding(inputs.oppositeSum);
    case engine::ConditionOppositeDiff:
        return entryHolding(inputs.oppositeDiff);
    case engine::ConditionJunk:
        return junkHolding(result.breakdown.conditions[engine::ConditionJunk].rejected);
    default:
        break;
    }
    // The previous draw is active only when its entry starts with five digits, the ones the
    // run reads; anything after them is ignored.
    return fromCodePage(std::string_view(inputs.preHM).substr(0, 5));
}

} // namespace

// The order of the parts matters to the reader: it skips whatever stands before the heading, takes
// no more conditions once a line of numbers has come, and stops at the count line.
QString schemeText(const engine::FilterInputs &inputs, const engine::FilterResult &result)
{
    QStringList lines{tables::schemeHeading()};
    for (int position = 0; position < engine::conditionCount; ++position) {
        if (result.breakdown.conditions[static_cast<std::size_t>(position)].active)
            lines << QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(position)]) +
                         QStringLiteral("：") + holding(inputs, result, position);
    }
    // Only the heading is there, so no condition was active. This test has to come before the
    // tolerance line is added, or a tolerance alone would hide the notice.
    if (lines.size() == 1)
        lines << tables::nothingActiveText();
    // No line for no tolerance, so a scheme without one reads as it always did.
    const int tolerance = result.breakdown.tolerance;
    if (tolerance != 0)
        lines << tables::toleranceCaption() + QStringLiteral("：") +
                     tables::toleranceText(tolerance);
    const int count = static_cast<int>(result.survivors.size());
    return lines.join(u'\n') + u'\n' + fromCodePage(engine::resultText(result.survivors)) +
           fromCodePage(engine::countLine(count)) + u'\n';
}

namespace {

// A line as a chat may have passed it on, in one form: characters that show nothing dropped,
// every kind of blank one space, half-width colons full-width, no outer blanks.
QString plain(const QString &line)
{
    QString text;
    text.reserve(line.size());
    for (const QChar c : line) {
        // Format characters, such as a zero-width space or a byte order mark, are dropped rather
        // than turned into blanks, so a caption split by one is whole again.
        if (c.category() == QChar::Other_Format)
            continue;
        // One form of colon lets readCondition search for a single character. isSpace also covers
        // the full-width blank and the no-break space.
        text += c.isSpace() ? QChar(u' ') : c == u':' ? QChar(u'：') : c;
    }
    return text.simplified();
}

// Removes the plain space only; tabs and full-width blanks have to go through plain() first.
QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

// Empty text passes. read() depends on that when the count line has no digits before it; callers
// that need a digit check the length or the conversion themselves.
bool isDigitsAndBlanks(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ' && (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

// The count line as the writer writes it, split where its figure stands, without blanks.
struct CountLineForm
{
    // Must not be empty: an empty string is found at position 0 of any line, and read() would take
    // the first line after the heading for the count line.
    QString before;
    QString after;
};
// Derives the form from the writer's own line for a count of 0, so a reworded count line is still
// recognised. The split is at the first "0", so the wording before the figure must not contain
// one. Built once, on first use.
const CountLineForm &countLineForm()
{
    static const CountLineForm form = [] {
        const QString line = withoutBlanks(plain(fromCodePage(engine::countLine(0))));
        const qsizetype figure = line.indexOf(u'0');
        return CountLineForm{line.left(figure), line.mid(figure + 1)};
    }();
    return form;
}

// Reads one pasted text. The private readers fill m_scheme as they go and return nothing on
// success or the problem that ends the reading. read() moves the scheme out at the end and the
// marks of what was named stay set, so an object serves for a single read.
class SchemeReader
{
public:
    SchemeReading read(const QString &text);

private:
    std::optional<SchemeError> readCondition(const QString &line);
    std::optional<SchemeError> readGroup(const QString &name, engine::Group group,
                                         const QString &holding);
    std::optional<SchemeError> readSummationDifference(const QString &holding);
    std::optional<SchemeError> readEntry(const QString &typed, const tables::Entry &entry,
                                         std::string &target);
    std::optional<SchemeError> readJunk(const QString &holding);
    std::optional<SchemeError> readPreviousDraw(const QString &holding);
    std::optional<SchemeError> readTolerance(const QString &holding);
    std::optional<engine::Switch> readMode(QString &holding) const;
    void readNumbers(const QString &digitsAndBlanks);
    SchemeError error(SchemeProblem problem, const QString &name = QString(),
                      const QString &item = QString()) const;

    // May be half filled when a reader reports a problem; read() then returns an empty scheme in
    // its place.
    Scheme m_scheme;
    // By condition position: true once a line has named that condition, so a second line for it is
    // refused instead of overwriting the first.
    std::array<bool, engine::conditionCount> m_named{};
    // The tolerance is not one of the conditions and has no place in m_named, so it keeps its own
    // mark.
    bool m_toleranceNamed = false;
    int m_line = 0;     // 1-based, of the pasted text
    QString m_lineText; // the line being read, as pasted less its outer blanks
};

// Stamps the current line on the problem, so m_line and m_lineText have to be set before a reader
// is called. The two trailing figures stay 0 except for an entry that is too long, where readEntry
// fills them in.
SchemeError SchemeReader::error(SchemeProblem problem, const QString &name,
                                const QString &item) const
{
    return {problem, m_line, m_lineText, name, item, 0, 0};
}

// Takes the word off the front of `holding`, and the index of the caption is the Switch value. "排除
// 1 3" leaves "1 3"; no blank is needed after the word. Without a match `holding` stays as it was
// and the caller picks the error.
std::optional<engine::Switch> SchemeReader::readMode(QString &holding) const
{
    const QStringList words = tables::keepExcludeCaptions();
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (holding.startsWith(words.at(i))) {
            holding = holding.mid(words.at(i).size()).trimmed();
            return engine::Switch(i);
        }
    }
    return std::nullopt;
}

std::optional<SchemeError> SchemeReader::readGroup(const QString &name, engine::Group group,
                                                   const QString &holding)
{
    QString items = holding;
    const std::optional<engine::Switch> mode = readMode(items);
    if (!mode)
        return error(SchemeProblem::NoKeepOrExclude, name);
    const QStringList captions = tables::itemCaptions(group);
    engine::GroupInput &input = m_scheme.inputs.group(group);
    input.mode = *mode;
    // One mark for each caption, all cleared, so just the items named on the line end up ticked. A
    // line with no items is accepted and leaves the group unticked.
    input.checked.assign(static_cast<std::size_t>(captions.size()), false);
    // Items are told apart by blanks, so a caption with a blank inside could not be found again.
    for (const QString &caption : items.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype item = captions.indexOf(caption);
        if (item < 0)
            return error(SchemeProblem::UnknownItem, name, caption);
        input.checked[static_cast<std::size_t>(item)] = true;
    }
    return std::nullopt;
}

std::optional<SchemeError> SchemeReader::readEntry(const QString &typed, const tables::Entry &entry,
                                                   std::string &target)
{
    const QString text = withoutBlanks(typed);
    // Measured in characters, after the blanks are gone and before the conversion to bytes, in
    // which a Chinese character takes two. Blanks a chat inserted do not use up the limit, and on
    // failure `target` is left untouched.
    if (text.size() > entry.maxLength) {
        SchemeError tooLong =
            error(SchemeProblem::EntryTooLong, QString::fromUtf8(entry.accessibleName));
        tooLong.maxLength = entry.maxLength;
        tooLong.length = static_cast<int>(text.size());
        return tooLong;
    }
    target = toCodePage(text, engine::TextBox::Line);
    return std::nullopt;
}

// The entry rows of the sum-difference tab stand in condition order, from the sum-difference
// condition on.
const tables::EntryRow &entryRow(int position)
{
    // A position before the first row wraps round to a huge index, so at() throws on either side
    // of the rows instead of reading past them.
    return tables::entryRows().at(
        static_cast<std::size_t>(position - engine::ConditionSummationDifference));
}

// "保留 和 24，差 6" sets the switch, then stores "24" as the sum and "6" as the difference. A part
// that is not given leaves its entry as it was, and of two parts with the same label the later one
// wins.
std::optional<SchemeError> SchemeReader::readSummationDifference(const QString &holding)
{
    QString parts = holding;
    const std::optional<engine::Switch> mode = readMode(parts);
    const QString name =
        QString::fromUtf8(tables::conditionNames[engine::ConditionSummationDifference]);
    if (!mode)
        return error(SchemeProblem::NoKeepOrExclude, name);
    m_scheme.inputs.summationDifferenceMode = *mode;
    const std::vector<tables::Entry> &entries =
        entryRow(engine::ConditionSummationDifference).entries;
    static const QRegularExpression separators(QStringLiteral("[，,、]"));
    for (const QString &part : parts.split(separators, Qt::SkipEmptyParts)) {
        const QString trimmedPart = part.trimmed();
        std::optional<SchemeError> problem;
        // Which entry a part belongs to is decided by its label, not its place, so the parts may
        // come in either order. entries.at(0) has to be the sum and at(1) the difference, since
        // their length limits and names are used here.
        if (trimmedPart.startsWith(summationLabel()))
            problem = readEntry(trimmedPart.mid(summationLabel().size()), entries.at(0),
                                m_scheme.inputs.summation);
        else if (trimmedPart.startsWith(differenceLabel()))
            problem = readEntry(trimmedPart.mid(differenceLabel().size()), entries.at(1),
                                m_scheme.inputs.difference);
        else
            problem = error(SchemeProblem::UnknownEntryPart, name);
        if (problem)
            return problem;
    }
    return std::nullopt;
}

std::optional<SchemeError> SchemeReader::readJunk(const QString &holding)
{
    QString numbers = holding;
    const std::optional<engine::Switch> mode = readMode(numbers);
    const auto unreadable = [this] {
        return error(SchemeProblem::JunkNotNumbers,
                     QString::fromUtf8(tables::conditionNames[engine::ConditionJunk]));
    };
    // `mode` is an optional, and an empty one differs from Exclude too, so this refuses both a
    // missing word and "保留".
    if (mode != engine::Switch::Exclude)
        return unreadable();
    // The list memo's notation, "12,34,56"; "无" is a token that matches no number.
    QStringList tokens;
    static const QRegularExpression separators(QStringLiteral("[ ，,、]"));
    // Kept as a token rather than dropped, so that the memo is not empty.
    if (numbers == noneWord()) {
        tokens << numbers;
    } else {
        for (const QString &token : numbers.split(separators, Qt::SkipEmptyParts)) {
            // "07" passes; "7" and "123" do not. One bad token refuses the whole line.
            if (token.size() != 2 || !isDigitsAndBlanks(token))
                return unreadable();
            tokens << token;
        }
    }
    m_scheme.inputs.junkB = toCodePage(tokens.join(u','), engine::TextBox::Memo);
    return std::nullopt;
}

std::optional<SchemeError> SchemeReader::readPreviousDraw(const QString &holding)
{
    // This condition has no keep/exclude word: after the colon stand the digits alone. "1 2 3 4 5"
    // is accepted as "12345".
    const QString draw = withoutBlanks(holding);
    if (draw.size() != 5 || !isDigitsAndBlanks(draw))
        return error(SchemeProblem::DrawNotFiveDigits,
                     QString::fromUtf8(tables::conditionNames[engine::ConditionPreviousDraw]));
    m_scheme.inputs.preHM = toCodePage(draw, engine::TextBox::Line);
    return std::nullopt;
}

// "2 个条件", or the figure alone: 0 to 3, said once.
std::optional<SchemeError> SchemeReader::readTolerance(const QString &holding)
{
    // The wording after the figure, taken from the writer's text for 0: "0 个条件" without its first
    // character and blanks is "个条件".
    const QString suffix = withoutBlanks(tables::toleranceText(0).mid(1));
    QString figure = withoutBlanks(holding);
    if (figure.endsWith(suffix))
        figure.chop(suffix.size());
    bool ok = false;
    const int tolerance = figure.toInt(&ok);
    // toInt fails on empty or overflowing text but accepts a sign, which the digit check refuses.
    // That is why no lower bound is tested here.
    if (m_toleranceNamed || !ok || !isDigitsAndBlanks(figure) || tolerance > engine::maxTolerance)
        return error(SchemeProblem::BadTolerance, tables::toleranceCaption());
    m_toleranceNamed = true;
    m_scheme.inputs.tolerance = tolerance;
    return std::nullopt;
}

std::optional<SchemeError> SchemeReader::readCondition(const QString &line)
{
    // The first colon separates name and holding, so a condition name must not contain one.
    // plain() has already made half-width colons full-width.
    const qsizetype colon = line.indexOf(u'：');
    if (colon < 0)
        return error(SchemeProblem::NotACondition);
    const QString name = line.left(colon).trimmed();
    // Has to be tested before the search below, which would report the caption as an unknown
    // condition. Blanks are removed from the name alone, so the caption itself must not contain
    // any.
    if (withoutBlanks(name) == tables::toleranceCaption())
        return readTolerance(line.mid(colon + 1));
    int position = 0;
    // Names are compared without blanks, so "定位胆十位" still finds "定位胆 十位". Errors after this point
    // use the name from the table rather than the pasted spelling.
    while (position < engine::conditionCount &&
           withoutBlanks(QString::fromUtf8(
               tables::conditionNames[static_cast<std::size_t>(position)])) != withoutBlanks(name))
        ++position;
    if (position == engine::conditionCount)
        return error(SchemeProblem::UnknownCondition, name);
    const QString conditionName =
        QString::fromUtf8(tables::conditionNames[static_cast<std::size_t>(position)]);
    if (m_named[static_cast<std::size_t>(position)])
        return error(SchemeProblem::RepeatedCondition, conditionName);
    m_named[static_cast<std::size_t>(position)] = true;
    const QString holding = line.mid(colon + 1).trimmed();
    if (position < engine::groupCount)
        return readGroup(conditionName, engine::Group(position), holding);
    switch (position) {
    case engine::ConditionSummationDifference:
        return readSummationDifference(holding);
    case engine::ConditionOppositeSum:
    case engine::ConditionOppositeDiff: {
        QString typed = holding;
        const std::optional<engine::Switch> mode = readMode(typed);
        if (!mode)
            return error(SchemeProblem::NoKeepOrExclude, conditionName);
        engine::EntryInput &entry = position == engine::ConditionOppositeSum
                                        ? m_scheme.inputs.oppositeSum
                                        : m_scheme.inputs.oppositeDiff;
        entry.mode = *mode;
        // Each of these two rows has a single entry, whose name and length limit serve the check.
        return readEntry(typed, entryRow(position).entries.at(0), entry.text);
    }
    case engine::ConditionJunk:
        return readJunk(holding);
    // Groups and the other named conditions are handled above, so what reaches this is the
    // previous draw.
    default:
        return readPreviousDraw(holding);
    }
}

// Two digits a number: a run of digits whose line breaks were lost reads on in pairs, and a
// last digit standing alone is a number cut off.
void SchemeReader::readNumbers(const QString &digitsAndBlanks)
{
    for (const QString &run : digitsAndBlanks.split(u' ', Qt::SkipEmptyParts)) {
        // Needs two digits left to go on: "01020" gives 1 and 2 and drops the last 0. Order and
        // duplicates are kept as pasted.
        for (qsizetype at = 0; at + 1 < run.size(); at += 2)
            m_scheme.numbers.push_back(run.mid(at, 2).toInt());
    }
}

SchemeReading SchemeReader::read(const QString &text)
{
    QString unified = text;
    // The pair goes first; replacing the lone "\r" before it would turn one line end into two and
    // shift the line numbers in error messages.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar lineEnd : {QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        unified.replace(lineEnd, u'\n');
    const QStringList lines = unified.split(u'\n');

    const QString heading = withoutBlanks(plain(tables::schemeHeading()));
    qsizetype start = 0;
    // The heading has to fill its line, blanks aside. Lines above it, such as a sender's name, are
    // passed over.
    while (start < lines.size() && withoutBlanks(plain(lines.at(start))) != heading)
        ++start;
    if (start == lines.size()) {
        // A heading with more to it is another version's, whose lines this one may misread.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Runs only when no line matched exactly, so a usable heading further down takes
            // precedence over a similar line above it.
            if (plain(lines.at(i)).contains(heading)) {
                m_line = static_cast<int>(i + 1);
                m_lineText = lines.at(i).trimmed();
                return {{}, error(SchemeProblem::OtherVersion)};
            }
        }
        return {{}, SchemeError{}};
    }

    const QString nothingActive = withoutBlanks(plain(tables::nothingActiveText()));
    const CountLineForm &count = countLineForm();
    bool inNumbers = false;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        // Counts from the top of the pasted text, lines above the heading included, so the user
        // can find the line there.
        m_line = static_cast<int>(i + 1);
        m_lineText = lines.at(i).trimmed();
        const QString line = plain(lines.at(i));
        if (line.isEmpty())
            continue;
        const QString compact = withoutBlanks(line);
        // The count line ends the scheme, and may have lost the break before it.
        const qsizetype countAt = compact.indexOf(count.before);
        // Only digits may stand before the wording, so a condition line that happens to contain it
        // is not taken for the end. Those digits are numbers that ran into the count line and are
        // read first.
        if (countAt >= 0 && isDigitsAndBlanks(compact.left(countAt))) {
            readNumbers(compact.left(countAt));
            const QString figure = compact.mid(countAt + count.before.size());
            bool ok = false;
            const int counted = figure.left(figure.indexOf(count.after)).toInt(&ok);
            // Sets the count only if the wording after the figure is there. If it was cut off,
            // indexOf gives -1 and the figure may have lost digits too, so the count stays unset.
            if (ok && figure.indexOf(count.after) > 0)
                m_scheme.count = counted;
            break;
        }
        // Tested before readCondition, which would refuse a line of numbers for its missing colon.
        if (isDigitsAndBlanks(line)) {
            inNumbers = true;
            readNumbers(line);
            continue;
        }
        // Whatever follows numbers cut off before their count line is the chat's.
        if (inNumbers)
            break;
        // The writer's notice for a run without conditions; it has nothing to store and would
        // otherwise be refused as a condition.
        if (compact == nothingActive)
            continue;
        // The first problem ends the reading and the scheme filled so far is left behind, so the
        // caller gets either a complete reading or an error.
        if (std::optional<SchemeError> problem = readCondition(line))
            return {{}, std::move(problem)};
    }
    return {std::move(m_scheme), std::nullopt};
}

} // namespace

// A new reader for each call, so no mark from an earlier text makes a condition look repeated.
SchemeReading readScheme(const QString &text)
{
    return SchemeReader().read(text);
}

QString schemeErrorMessage(const SchemeError &error)
{
    const QString heading = tables::schemeHeading();
    QString what;
    // Each case fills `what`, which the last statement frames with the line number and its text. A
    // new problem needs its own case, or that part of the message stays empty.
    switch (error.problem) {
    case SchemeProblem::NoHeading:
        // Returns at once because there is no line to point at.
        return QStringLiteral("剪贴板里没有方案：找不到标题“%1”那一行。条件都没有改动。")
            .arg(heading);
    case SchemeProblem::OtherVersion:
        what = QStringLiteral("这是另一版本的方案标题，这一版的标题是“%1”").arg(heading);
        break;
    case SchemeProblem::NotACondition:
        what = QStringLiteral("不是条件，也不是号码");
        break;
    case SchemeProblem::UnknownCondition:
        what = QStringLiteral("没有叫“%1”的条件").arg(error.name);
        break;
    case SchemeProblem::RepeatedCondition:
        what = QStringLiteral("“%1”写了不止一次").arg(error.name);
        break;
    case SchemeProblem::NoKeepOrExclude:
        what = QStringLiteral("“%1”后面应是“保留”或“排除”").arg(error.name);
        break;
    case SchemeProblem::UnknownItem:
        what = QStringLiteral("“%1”没有“%2”这一项").arg(error.name, error.item);
        break;
    case SchemeProblem::UnknownEntryPart:
        what = QStringLiteral("“%1”的各项应写作“%2 …”或“%3 …”")
                   .arg(error.name, summationLabel(), differenceLabel());
        break;
    case SchemeProblem::EntryTooLong:
        what = QStringLiteral("“%1”最多填 %2 个字，这里有 %3 个")
                   .arg(error.name)
                   .arg(error.maxLength)
                   .arg(error.length);
        break;
    case SchemeProblem::JunkNotNumbers:
        what =
            QStringLiteral("“%1”应是“排除”加两位数的号码，或“排除 %2”").arg(error.name, noneWord());
        break;
    case SchemeProblem::DrawNotFiveDigits:
        what = QStringLiteral("“%1”应是五位数字").arg(error.name);
        break;
    case SchemeProblem::BadTolerance:
        what = QStringLiteral("“%1”应是 0 到 %2 个条件，且只写一次")
                   .arg(error.name)
                   .arg(engine::maxTolerance);
        break;
    }
    // The three strings go in with one arg() call, which replaces them in a single pass; with
    // chained calls a "%3" in the pasted line would be taken for a placeholder.
    return QStringLiteral("方案第 %1 行读不进来，条件都没有改动。\n“%2”：%3")
        .arg(QString::number(error.line), error.text, what);
}
