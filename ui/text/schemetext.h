// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"

#include <QString>

#include <optional>
#include <vector>

/// Returns the scheme to share: a heading, one line per active condition in condition order
/// saying what it holds as the run read it, a line for the tolerance when it is not 0, then the
/// numbers it gives ten to a line and the count line. `result` is the run of `inputs` and must not
/// have ended in an error.
QString schemeText(const engine::FilterInputs &inputs, const engine::FilterResult &result);

/// What keeps the window from taking a scheme in.
enum class SchemeProblem {
    NoHeading,         ///< no line is the scheme's heading
    OtherVersion,      ///< the heading as another version of the window writes it
    NotACondition,     ///< a line before the numbers that names no condition
    UnknownCondition,  ///< a line names a condition the window does not have
    RepeatedCondition, ///< a condition named a second time
    NoKeepOrExclude,   ///< a condition that does not say "保留" or "排除"
    UnknownItem,       ///< a caption the condition does not have
    UnknownEntryPart,  ///< a sum-difference part that is neither "和 …" nor "差 …"
    EntryTooLong,      ///< more characters than the condition's edit takes
    JunkNotNumbers,    ///< junk not excluded, or other than two-digit numbers or "无"
    DrawNotFiveDigits, ///< a previous draw other than five digits
    BadTolerance,      ///< a tolerance other than 0 to 3 conditions, or given twice
};

/// The line a scheme cannot be taken in for, and why.
struct SchemeError
{
    SchemeProblem problem = SchemeProblem::NoHeading;
    int line = 0;      ///< 1-based line of the pasted text; 0 with no heading
    QString text;      ///< that line, without its outer blanks
    QString name;      ///< the condition, or the edit whose entry is too long
    QString item;      ///< the caption the condition does not have
    int maxLength = 0; ///< the characters the edit takes
    int length = 0;    ///< the characters the entry has
};

/// A scheme as the window takes it in.
struct Scheme
{
    /// The controls' values that the conditions mean: every condition the scheme does not name
    /// as a clear leaves it, the junk numbers in the list memo, the previous draw's five digits
    /// or nothing.
    engine::FilterInputs inputs;
    std::vector<int> numbers; ///< the numbers the text lists, in its order
    std::optional<int> count; ///< the figure of its count line, when the text has one
};

/// A scheme read from pasted text, or what keeps it from being read.
struct SchemeReading
{
    Scheme scheme;                    ///< void with an error
    std::optional<SchemeError> error; ///< set when the text cannot be taken in
};

/// Reads the scheme that starts at the heading line of a pasted text, as "复制方案" writes it
/// and as a chat passes it on: blank lines, outer blanks, CR LF, full-width or half-width colons
/// and blanks and lost line breaks in the numbers mean nothing; anything else after the heading
/// and before the numbers that is not a condition line the window can set is an error.
SchemeReading readScheme(const QString &text);

/// Returns the message that names the line, says what is wrong with it and that nothing changed.
QString schemeErrorMessage(const SchemeError &error);
