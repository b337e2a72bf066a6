// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

/// A read-only text and where each of its lines starts. Made anywhere, a worker thread
/// included, so that a long report's lines are found before the window gets it.
class ReportText
{
public:
    ReportText();
    explicit ReportText(QString text);

    const QString &text() const { return m_text; }
    /// One more than the line breaks: an empty text is one empty line.
    qsizetype lineCount() const { return static_cast<qsizetype>(m_starts.size()); }
    qsizetype lineStart(qsizetype line) const { return m_starts[static_cast<std::size_t>(line)]; }
    /// Without its line break.
    qsizetype lineLength(qsizetype line) const;
    QStringView line(qsizetype line) const;
    /// The line that holds `position`, a line's end counting as its own.
    qsizetype lineAt(qsizetype position) const;

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
};
