// SPDX-License-Identifier: MIT
#include "ui/controls/reporttext.h"

#include <algorithm>
#include <utility>

// Finds the lines of a text once, as a table of start positions, and answers later questions from
// it without scanning again. The table begins with 0, so even an empty text has a line.
ReportText::ReportText()
    : m_starts{0}
{}

ReportText::ReportText(QString text)
    : m_text(std::move(text))
{
    const QStringView view(m_text);
    m_starts.reserve(static_cast<std::size_t>(view.count(u'\n')) + 1);
    m_starts.push_back(0);
    // For "ab\ncd" the starts are 0 and 3.
    for (qsizetype at = view.indexOf(u'\n'); at >= 0; at = view.indexOf(u'\n', at + 1))
        m_starts.push_back(at + 1);
}

qsizetype ReportText::lineLength(qsizetype line) const
{
    const qsizetype end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : m_text.size();
    return end - lineStart(line);
}

QStringView ReportText::line(qsizetype line) const
{
    // The view points into m_text and is valid no longer than it.
    return QStringView(m_text).sliced(lineStart(line), lineLength(line));
}

qsizetype ReportText::lineAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return static_cast<qsizetype>(after - m_starts.begin()) - 1;
}
