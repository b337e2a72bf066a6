// SPDX-License-Identifier: MIT
#pragma once

#include "engine/filterrun.h"

#include <QString>

#include <optional>
#include <vector>

/// Returns the scheme to share: a heading, one line per active condition in condition order
/// saying what it holds as the run read it, then the numbers it gives ten to a line and the
/// count line. `result` is the run of `inputs` and must not have ended in an error.
QString schemeText(const engine::FilterInputs &inputs, const engine::FilterResult &result);

/// What keeps the window from taking a scheme in.
enum class SchemeProblem {
    NoHeading,         ///< no line is the scheme's heading
    OtherVersion,      ///< the heading as another version of the window writes it
    UnknownCondition,  ///< a line names a condition the window does not have
    UnknownItem,       ///< a caption the condition does not have
    EntryTooLong,      ///< more characters than the condition's edit takes
    RepeatedCondition, ///< a condition named a second time
    Unreadable,        ///< a line of no form a scheme has
};

/// The line a scheme cannot be taken in for, and why.
struct SchemeError
{
    SchemeProblem problem = SchemeProblem::NoHeading;
    int line = 0;    ///< 1-based line of the pasted text; 0 with no heading
    QString message; ///< what the window says: the line, what is wrong, that nothing changed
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
