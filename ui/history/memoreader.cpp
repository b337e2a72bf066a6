// SPDX-License-Identifier: MIT
#include "ui/history/memoreader.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// A slice is some 16,000 characters (700 lines of draws), half a millisecond's work, ended where
// a line starts; a turn takes slices for this long and leaves the rest of a frame to the window.
constexpr int sliceCharacters = 16 * 1024;
constexpr qint64 turnNs = 4'000'000;

// What toPlainText() writes for the characters a document keeps in place of some: a line's or
// a paragraph's end, and the marks of a frame, as "\n"; a no-break space as a blank.
void asPlainText(QString &slice)
{
    for (QChar &c : slice) {
        switch (c.unicode()) {
        case 0xfdd0:
        case 0xfdd1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
}

} // namespace

MemoReader::MemoReader(QPlainTextEdit *memo, QObject *parent)
    : QObject(parent)
    , m_memo(memo)
    , m_nextTurn(new QTimer(this))
{
    m_nextTurn->setSingleShot(true);
    connect(m_nextTurn, &QTimer::timeout, this, &MemoReader::takeSlices);
    connect(m_memo->document(), &QTextDocument::contentsChanged, this, &MemoReader::restart);
}

void MemoReader::start()
{
    if (m_taking)
        return;
    m_taking = true;
    m_text.clear();
    m_text.reserve(m_memo->document()->characterCount());
    m_position = 0;
    m_nextTurn->start(0);
}

void MemoReader::stop()
{
    m_taking = false;
    m_nextTurn->stop();
    m_text = QString();
    m_position = 0;
}

// What was taken is of the memo before the edit: it is dropped and the taking begins again.
void MemoReader::restart()
{
    if (!m_taking)
        return;
    stop();
    start();
}

void MemoReader::takeSlices()
{
    QElapsedTimer turn;
    turn.start();
    QTextDocument *document = m_memo->document();
    // The last line's end is no character of the text.
    const int end = document->characterCount() - 1;
    while (m_position < end && turn.nsecsElapsed() < turnNs) {
        int to = std::min(end, m_position + sliceCharacters);
        if (to < end) {
            const QTextBlock line = document->findBlock(to);
            to = line.position() > m_position ? line.position()
                                              : std::min(end, line.position() + line.length());
        }
        QTextCursor cursor(document);
        cursor.setPosition(m_position);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QString slice = cursor.selectedText();
        asPlainText(slice);
        m_text += slice;
        m_position = to;
    }
    if (m_position < end) {
        m_nextTurn->start(0);
        return;
    }
    const QString text = std::move(m_text);
    stop();
    emit taken(text);
}
