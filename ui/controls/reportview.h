// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/reporttext.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <memory>
#include <unordered_map>
#include <utility>

class QTextLayout;

/// A read-only box for a long text, a report of hundreds of thousands of lines included: it
/// lays out only the lines in view, so a new text of any length goes in at once. It looks and
/// reads as a read-only memo: lines wrap at the edge, the keyboard and the mouse select, Ctrl+C
/// and the context menu copy, assistive technology reads the text.
class ReportView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ReportView(QWidget *parent = nullptr);
    ~ReportView() override;

    /// Shows `report` from its top, with nothing selected.
    void setReport(ReportText report);
    void setText(QString text) { setReport(ReportText(std::move(text))); }
    void clear() { setReport(ReportText()); }
    const QString &text() const { return m_report.text(); }
    bool isEmpty() const { return m_report.text().isEmpty(); }

    qsizetype cursorPosition() const { return m_position; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_position); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_position); }
    bool hasSelection() const { return m_anchor != m_position; }
    QString selectedText() const;
    /// Selects from `anchor` to `position`, the cursor at `position`, and brings it into view.
    void select(qsizetype anchor, qsizetype position);
    void selectAll();
    void copy() const;

    /// The line at the top of the view.
    qsizetype topLine() const { return m_topLine; }
    /// Where `position` is drawn: its cursor's rectangle in the viewport.
    QRect cursorRect(qsizetype position) const;
    /// The position nearest `point` of the viewport.
    qsizetype positionAt(QPoint point) const;

    /// Up to this many characters long lines wrap at blanks; beyond, anywhere, as in a memo.
    static constexpr qsizetype wordWrapLimit = 20000;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// A line of the report, laid out to the viewport's width.
    QTextLayout *layoutOf(qsizetype line) const;
    qreal heightOf(qsizetype line) const;
    /// The visual line within its report line that holds `position`.
    int visualLineOf(qsizetype line, qsizetype position) const;
    /// Where the top line is drawn: below the margin at the very top, above the view's top when
    /// it is scrolled into its wrapped lines.
    qreal topOffset() const;
    void relayout();
    void updateScrollRange();
    void scrollTo(qsizetype line, int visualLine);
    void ensureCursorVisible();
    std::pair<qsizetype, int> topShowingAtBottom(qsizetype line, int row) const;
    bool nextRow(qsizetype &line, int &row) const;
    bool previousRow(qsizetype &line, int &row) const;
    void moveCursor(qsizetype position, bool keepAnchor);
    qsizetype positionBelow(qsizetype position, int visualLines) const;
    void restartBlink();
    void publishSelection() const;

    ReportText m_report;
    mutable std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> m_layouts;
    qsizetype m_topLine = 0;
    int m_topVisualLine = 0; ///< how far the top line is scrolled into its wrapped lines
    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    int m_wheel = 0; ///< the wheel's turn not yet scrolled, in eighths of a degree
    bool m_dragging = false;
    bool m_cursorOn = false;
    bool m_scrolling = false; ///< the view moves the scroll bar itself
    QBasicTimer m_blink;
};
