// SPDX-License-Identifier: MIT
#include "ui/controls/reportview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

// As a memo draws its text: four pixels of margin inside the frame, a caret a pixel wide.
constexpr int margin = 4;
constexpr int cursorWidth = 1;
// Lines laid out and kept for the next paint; past this many the cache starts again.
constexpr std::size_t layoutsKept = 1024;

// What assistive technology reads of a report: a read-only multi-line text, as a memo is,
// with its caret and selection.
class ReportViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReportViewAccessible(ReportView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class at another address, so the pointer must be
        // cast to it before it becomes a void pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view()->text();
        return QAccessibleWidget::text(t);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The view has one selection, number 0. For another number, or with nothing selected, both
        // offsets stay 0.
        if (selectionIndex == 0 && view()->hasSelection()) {
            *startOffset = offset(view()->selectionStart());
            *endOffset = offset(view()->selectionEnd());
        }
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    // Replaces the present selection, as the view can hold just one.
    void addSelection(int startOffset, int endOffset) override
    {
        view()->select(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        // Puts the anchor on the caret, which empties the selection and leaves the caret where it
        // is.
        if (selectionIndex == 0)
            view()->select(view()->cursorPosition(), view()->cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            view()->select(startOffset, endOffset);
    }
    int cursorPosition() const override { return offset(view()->cursorPosition()); }
    void setCursorPosition(int position) override { view()->select(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        const qsizetype size = view()->text().size();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
        // The end is clamped against the clamped start, so the length can't be negative. In a text
        // of 10 characters, 8 to 20 gives the last two and 5 to 2 gives an empty string.
        const qsizetype end = std::clamp<qsizetype>(endOffset, start, size);
        return view()->text().mid(start, end - start);
    }
    int characterCount() const override { return offset(view()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect caret = view()->cursorRect(offset);
        const QRect next = view()->cursorRect(offset + 1);
        QRect rect = caret;
        // A character reaches to the next caret place. At the end of a row that place is on
        // another row, and at the end of the text it is the same one, so the rectangle keeps the
        // caret's width there.
        if (next.top() == caret.top() && next.left() > caret.left())
            rect.setRight(next.left() - 1);
        return rect.translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return offset(view()->positionAt(view()->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Selecting moves the caret to endIndex, and the caret's move scrolls it into view; the
        // substring is selected as a side effect.
        view()->select(startIndex, endIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The text has no formatting, so the whole of it is one run without attributes.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ReportView *view() const { return static_cast<ReportView *>(widget()); }
    static int offset(qsizetype position)
    {
        // Qt's accessibility interface counts in int, while positions here are qsizetype; larger
        // ones stop at INT_MAX instead of wrapping round.
        return static_cast<int>(std::min<qsizetype>(position, INT_MAX));
    }
};

QAccessibleInterface *reportViewAccessible(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<ReportView *>(object))
        return new ReportViewAccessible(view);
    return nullptr;
}

// The keys a read-only memo keeps from the window's shortcuts while it has the focus: typing and
// moving keys, and the standard keys of copying and selecting.
bool isMemoKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
        modifiers == Qt::KeypadModifier) {
        // Qt's codes for printable characters lie below Key_Escape, where the named keys begin; of
        // those, the ones listed below are claimed too.
        if (event->key() < Qt::Key_Escape)
            return true;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return true;
        default:
            return false;
        }
    }
    // Matched as standard keys, so that the platform's own bindings for them decide.
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo,
          QKeySequence::Undo, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
          QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
          QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
          QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectAll}) {
        if (event->matches(key))
            return true;
    }
    return false;
}

// A context menu's item with its key, as the platform shows keys in such menus.
QString withKey(const QString &caption, QKeySequence::StandardKey key)
{
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus())
        return caption;
    // A menu shows what follows the tab in its shortcut column. It is text alone and binds no key;
    // keyPressEvent handles the keys themselves.
    return caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

void setThemeIcon(QAction *action, const QString &name)
{
    // Without an icon in the theme the action stays as it is, with text only.
    if (QIcon::hasThemeIcon(name))
        action->setIcon(QIcon::fromTheme(name));
}

} // namespace

ReportView::ReportView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // Installed by the first view made; the static local keeps later views from adding the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(reportViewAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    updateScrollRange();
}

// Defined here, where QTextLayout is a complete type, as destroying the cached layouts needs.
ReportView::~ReportView() = default;

void ReportView::setReport(ReportText report)
{
    // The old report is kept to the end of the method, since the accessibility event names both
    // the removed and the inserted text.
    const ReportText old = std::exchange(m_report, std::move(report));
    // Layouts are cached by line number, so those of the old report must go before
    // updateScrollRange asks for lines of the new one.
    m_layouts.clear();
    m_topLine = 0;
    m_topVisualLine = 0;
    m_anchor = m_position = 0;
    m_dragging = false;
    updateScrollRange();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old.text(), m_report.text());
        QAccessible::updateAccessibility(&event);
    }
}

QString ReportView::selectedText() const
{
    return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void ReportView::select(qsizetype anchor, qsizetype position)
{
    const qsizetype size = text().size();
    // The anchor is set first and moveCursor told to keep it. The position is clamped there, so
    // offsets out of range are accepted.
    m_anchor = std::clamp<qsizetype>(anchor, 0, size);
    moveCursor(position, true);
}

void ReportView::selectAll()
{
    // Sets the selection directly, not through moveCursor, which would scroll the view to the end
    // of the text.
    m_anchor = 0;
    m_position = text().size();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(this, 0, static_cast<int>(m_position));
        QAccessible::updateAccessibility(&event);
    }
}

void ReportView::copy() const
{
    // With nothing selected the clipboard keeps what it holds.
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// The X selection takes what the mouse selected, as it does from any text box there.
void ReportView::publishSelection() const
{
    QClipboard *clipboard = QApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// Returns the layout of a line, made at first use and kept in m_layouts, which owns it. The
// pointer holds while other lines are added, but not past a clearing of the cache, so callers must
// not keep it across relayout(), setReport(), updateScrollRange() or a paint.
QTextLayout *ReportView::layoutOf(qsizetype line) const
{
    if (const auto found = m_layouts.find(line); found != m_layouts.end())
        return found->second.get();
    // As a memo lays out a paragraph: the document's options, the viewport's width less the
    // margins, leading included, and Qt's rounding of a negative leading.
    auto layout = std::make_unique<QTextLayout>(m_report.line(line).toString(), font());
    QTextOption option;
    // One is added for the end of the text, which a text document's characterCount() includes too.
    // A text of exactly wordWrapLimit characters therefore already breaks anywhere. The whole
    // text's size decides, not the line's, so all lines wrap alike.
    option.setWrapMode(text().size() + 1 > wordWrapLimit
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(80);
    layout->setTextOption(option);
    // Keeps the shaped glyphs after the layout ends, so that painting and position lookups do not
    // shape the line again.
    layout->setCacheEnabled(true);
    const int width = viewport()->width();
    // A viewport without a width yet gets a practically endless row instead of a negative width.
    // At 300 pixels the rows get 300 - 2 * 4 = 292.
    const qreal available = (width > 0 ? qreal(width) : qreal(INT_MAX)) - 2 * margin;
    qreal height = 0;
    layout->beginLayout();
    // An empty line still yields one row, so each layout has a row 0 for the caret and the
    // scrolling code to use.
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLeadingIncluded(true);
        row.setLineWidth(available);
        row.setPosition(QPointF(margin, height));
        height += row.height();
        // Rounding up moves a negative leading towards zero: -1.5 pulls the next row up by 1.
        if (row.leading() < 0)
            height += std::ceil(row.leading());
    }
    layout->endLayout();
    return m_layouts.emplace(line, std::move(layout)).first->second.get();
}

qreal ReportView::heightOf(qsizetype line) const
{
    // The first row is placed at y 0, so the bottom edge is also the height.
    return layoutOf(line)->boundingRect().bottom();
}

int ReportView::visualLineOf(qsizetype line, qsizetype position) const
{
    // The layout knows only its own line, so the position is made relative to the line's start. If
    // no row claims it, the last row is taken.
    const QTextLine row =
        layoutOf(line)->lineForTextPosition(static_cast<int>(position - m_report.lineStart(line)));
    return row.isValid() ? row.lineNumber() : layoutOf(line)->lineCount() - 1;
}

// Where the top line's y 0 falls in the viewport. The margin shows above the report's first line
// alone; a view that starts inside a wrapped line gets a negative offset, such as -32 with two
// rows of 16 pixels scrolled away.
qreal ReportView::topOffset() const
{
    if (m_topVisualLine == 0)
        return m_topLine == 0 ? margin : 0;
    return -layoutOf(m_topLine)->lineAt(m_topVisualLine).y();
}

void ReportView::relayout()
{
    // A new width or font changes how lines break, so no layout can be kept, and the old top row
    // may no longer exist. m_topLine stays, which keeps the reader at the same line.
    m_layouts.clear();
    m_topVisualLine = 0;
    updateScrollRange();
    viewport()->update();
}

// The scroll bar counts lines of the report; its end leaves as many whole lines in view as fit
// under the last, as a memo's does.
void ReportView::updateScrollRange()
{
    // Done before any layout is fetched, because clearing frees them all.
    if (m_layouts.size() > layoutsKept)
        m_layouts.clear();
    const qreal visible = viewport()->height() - margin - 1;
    const qsizetype last = m_report.lineCount() - 1;
    qreal y = 0;
    qsizetype fromBottom = 0;
    // Counts from the end how many whole lines fit. In a viewport 105 high, visible is 100; lines
    // of 17 add up to 21 with the margin, then 38, 55, 72, 89, and 106 is too much, so 5 fit. With
    // 50 lines the bar's maximum is 45.
    for (qsizetype line = last; line >= 0; --line) {
        y += int(heightOf(line) + (line == last ? margin : 0));
        if (y > visible)
            break;
        ++fromBottom;
    }
    // At least one line counts as fitting: a last line taller than the view would otherwise put
    // the maximum past the last line.
    const qsizetype maximum =
        std::min<qsizetype>(m_report.lineCount() - std::max<qsizetype>(fromBottom, 1), INT_MAX);
    // A shorter report or a taller view can leave the top past the new end.
    if (m_topLine > maximum) {
        m_topLine = maximum;
        m_topVisualLine = 0;
    }
    // While the flag is set, scrollContentsBy ignores the bar, whose changes here only follow the
    // view. The former value is put back rather than false, because setRange can resize the
    // viewport and so enter this method again.
    const bool wasScrolling = std::exchange(m_scrolling, true);
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(static_cast<int>(std::clamp<qsizetype>(fromBottom, 1, INT_MAX)));
    // The bar coming or going narrows or widens the view, which has then set the range anew.
    const int width = viewport()->width();
    bar->setRange(0, static_cast<int>(maximum));
    if (viewport()->width() == width)
        bar->setValue(static_cast<int>(m_topLine));
    m_scrolling = wasScrolling;
}

// Reached when the bar's value changes. The bar knows whole lines only, so a move by it starts the
// view at a line's first row.
void ReportView::scrollContentsBy(int, int)
{
    if (m_scrolling)
        return;
    m_topLine = verticalScrollBar()->value();
    m_topVisualLine = 0;
    viewport()->update();
}

void ReportView::scrollTo(qsizetype line, int visualLine)
{
    const qsizetype maximum = verticalScrollBar()->maximum();
    // Past the end the view starts at the last allowed line. A row inside that line is kept, so a
    // last line taller than the view can still be scrolled through.
    if (line > maximum) {
        line = maximum;
        visualLine = 0;
    }
    m_topLine = std::max<qsizetype>(line, 0);
    m_topVisualLine = visualLine;
    // Without the flag, the bar's change would come back through scrollContentsBy and reset
    // m_topVisualLine to 0.
    const bool wasScrolling = std::exchange(m_scrolling, true);
    verticalScrollBar()->setValue(static_cast<int>(m_topLine));
    m_scrolling = wasScrolling;
    viewport()->update();
}

void ReportView::ensureCursorVisible()
{
    const qsizetype line = m_report.lineAt(m_position);
    const int row = visualLineOf(line, m_position);
    // The caret is above the view: its row becomes the top one.
    if (line < m_topLine || (line == m_topLine && row < m_topVisualLine)) {
        scrollTo(line, row);
        return;
    }
    // Is the caret's row above the view's bottom? Only the lines in view are walked.
    const int bottom = viewport()->height();
    qreal y = topOffset();
    // Stopping at the bottom edge means that a caret far below, as after a jump to the end, does
    // not cause all lines between to be laid out.
    for (qsizetype at = m_topLine; at <= line && y < bottom; ++at) {
        if (at == line) {
            const QTextLine shown = layoutOf(line)->lineAt(row);
            if (y + shown.y() + shown.height() <= bottom)
                return;
            break;
        }
        y += heightOf(at);
    }
    // Below it: the caret's row goes to the bottom.
    const auto [topLine, topRow] = topShowingAtBottom(line, row);
    scrollTo(topLine, topRow);
}

// The top of a view whose bottom row is `row` of `line`: the rows above it fill the view up as
// far as the scroll bar's end would, the last line keeping its margin below it.
std::pair<qsizetype, int> ReportView::topShowingAtBottom(qsizetype line, int row) const
{
    // The same room as in updateScrollRange, so that a view brought to the end by the caret or the
    // wheel agrees with the bar's end.
    const qreal room =
        viewport()->height() - margin - 1 - (line + 1 == m_report.lineCount() ? margin : 0);
    qsizetype topLine = line;
    int topRow = row;
    qreal filled = 0;
    for (;;) {
        const QTextLayout *layout = layoutOf(topLine);
        const QTextLine shown = layout->lineAt(topRow);
        // A row's height is measured to the start of the next one, so the leading between them
        // counts; the last row reaches to the line's bottom.
        const qreal rowBottom =
            topRow + 1 < layout->lineCount() ? layout->lineAt(topRow + 1).y() : heightOf(topLine);
        const qreal rowHeight = rowBottom - shown.y();
        // The requested row is accepted even if it alone is taller than the room. With room for 50
        // and rows of 20, the row and one above make 40, a third would make 60, so the view starts
        // one row above the requested one.
        if (filled + rowHeight > room && !(topLine == line && topRow == row)) {
            // The row above does not fit: the view starts at the one after it.
            if (++topRow >= layout->lineCount()) {
                ++topLine;
                topRow = 0;
            }
            break;
        }
        filled += rowHeight;
        // The start of the text was reached with room to spare: the view starts at the first row.
        if (!previousRow(topLine, topRow))
            break;
    }
    return {topLine, topRow};
}

// One row on, into the next line after a line's last; false at the text's last row.
bool ReportView::nextRow(qsizetype &line, int &row) const
{
    if (row + 1 < layoutOf(line)->lineCount()) {
        ++row;
        return true;
    }
    if (line + 1 < m_report.lineCount()) {
        ++line;
        row = 0;
        return true;
    }
    return false;
}

// The reverse of nextRow: from a line's first row it goes to the last row of the line before. At
// the text's first row it returns false and leaves both arguments as they were.
bool ReportView::previousRow(qsizetype &line, int &row) const
{
    if (row > 0) {
        --row;
        return true;
    }
    if (line > 0) {
        --line;
        row = layoutOf(line)->lineCount() - 1;
        return true;
    }
    return false;
}

// The wheel scrolls by rows, so that a line taller than the view can be read through too; it
// stops where the last row is at the bottom.
void ReportView::wheelEvent(QWheelEvent *event)
{
    // A wheel notch is 120 units, and fine devices send less at a time, so the remainder is
    // carried over. Three deltas of 50 make 150: one step, with 30 left. A positive delta means
    // up, hence the minus sign.
    m_wheel += event->angleDelta().y();
    int rows = -(m_wheel / 120) * QApplication::wheelScrollLines();
    m_wheel %= 120;
    event->accept();
    qsizetype line = m_topLine;
    int row = m_topVisualLine;
    // Both loops end early at the last or first row of the text.
    while (rows > 0 && nextRow(line, row))
        --rows;
    while (rows < 0 && previousRow(line, row))
        ++rows;
    const qsizetype last = m_report.lineCount() - 1;
    const std::pair<qsizetype, int> end = topShowingAtBottom(last, layoutOf(last)->lineCount() - 1);
    // Pairs compare by line, then by row, which is the order of the text.
    if (std::pair(line, row) > end)
        std::tie(line, row) = end;
    if (line != m_topLine || row != m_topVisualLine)
        scrollTo(line, row);
}

// The common path of caret moves by key, mouse and select(). It clamps the position, so callers
// may pass one step too far: -1 at the start of the text becomes 0. The anchor is settled before
// the selection is reported, and restartBlink makes the caret visible at once in its new place.
void ReportView::moveCursor(qsizetype position, bool keepAnchor)
{
    m_position = std::clamp<qsizetype>(position, 0, text().size());
    if (!keepAnchor)
        m_anchor = m_position;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, static_cast<int>(m_position));
        QAccessible::updateAccessibility(&moved);
        QAccessibleTextSelectionEvent selected(this, static_cast<int>(selectionStart()),
                                               static_cast<int>(selectionEnd()));
        QAccessible::updateAccessibility(&selected);
    }
}

// The position `visualLines` rows below `position` (above, if negative), as near the same
// column on screen as the row allows; the text's start or end beyond its first or last row.
qsizetype ReportView::positionBelow(qsizetype position, int visualLines) const
{
    qsizetype line = m_report.lineAt(position);
    const QTextLayout *layout = layoutOf(line);
    int row = visualLineOf(line, position);
    // The distance from the left edge is carried over rather than the character count, since
    // characters differ in width.
    const qreal x =
        layout->lineAt(row).cursorToX(static_cast<int>(position - m_report.lineStart(line)));
    for (; visualLines > 0; --visualLines) {
        if (!nextRow(line, row))
            return text().size();
    }
    for (; visualLines < 0; ++visualLines) {
        if (!previousRow(line, row))
            return 0;
    }
    // xToCursor gives the caret place nearest to x; in a shorter row that is its end.
    return m_report.lineStart(line) + layoutOf(line)->lineAt(row).xToCursor(x);
}

QRect ReportView::cursorRect(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, text().size());
    const qsizetype line = m_report.lineAt(position);
    const int rowHeight = fontMetrics().height();
    if (line < m_topLine)
        return QRect(margin, -rowHeight, cursorWidth, rowHeight);
    const int bottom = viewport()->height();
    qreal y = topOffset();
    for (qsizetype at = m_topLine; at < line; ++at) {
        y += heightOf(at);
        if (y > bottom)
            return QRect(margin, bottom, cursorWidth, rowHeight);
    }
    const QTextLayout *layout = layoutOf(line);
    const int column = static_cast<int>(position - m_report.lineStart(line));
    const QTextLine row = layout->lineAt(visualLineOf(line, position));
    return QRectF(row.cursorToX(column), y + row.y(), cursorWidth, row.height()).toAlignedRect();
}

qsizetype ReportView::positionAt(QPoint point) const
{
    const int bottom = viewport()->height();
    qreal y = topOffset();
    for (qsizetype line = m_topLine; line < m_report.lineCount(); ++line) {
        const QTextLayout *layout = layoutOf(line);
        const qreal height = heightOf(line);
        // The line that crosses the bottom edge, or the report's last, takes all points below it
        // too, so a point under the view still gives a position in the last line shown.
        const bool last = line + 1 == m_report.lineCount() || y + height > bottom;
        if (point.y() < y + height || last) {
            const qreal inside = point.y() - y;
            // In the top line the search starts at the first row in view, so a point above the
            // viewport maps to that row and not to one scrolled away.
            int row = line == m_topLine ? m_topVisualLine : 0;
            while (row + 1 < layout->lineCount() && layout->lineAt(row + 1).y() <= inside)
                ++row;
            return m_report.lineStart(line) + layout->lineAt(row).xToCursor(point.x());
        }
        y += height;
    }
    return text().size();
}

void ReportView::paintEvent(QPaintEvent *event)
{
    // Trimmed before the painting starts, while no layout is in use; the lines in view are then
    // laid out again on demand.
    if (m_layouts.size() > layoutsKept)
        m_layouts.clear();
    QPainter painter(viewport());
    QRect exposed = event->rect();
    // The right margin stays clear of the selection, as in a memo.
    exposed.setRight(std::min(exposed.right(), viewport()->width() - margin + cursorWidth));
    QPointF offset(0, topOffset());
    painter.setBrushOrigin(offset);
    painter.setClipRect(exposed);
    painter.setPen(palette().text().color());

    // Without the focus the selection takes the palette's inactive colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(this);
    // Some styles draw a selection that runs past a row's end out to the edge; the property asks
    // the layout for that.
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
        selected.setProperty(QTextFormat::FullWidthSelection, true);

    const int bottom = viewport()->height();
    for (qsizetype line = m_topLine; line < m_report.lineCount(); ++line) {
        QTextLayout *layout = layoutOf(line);
        const qreal height = heightOf(line);
        // Lines outside the exposed part are not drawn, but their height still moves the offset
        // on.
        if (offset.y() + height >= exposed.top() && offset.y() <= exposed.bottom()) {
            // The line's break counts as one more character, so that a selection running on
            // past it shows as it does in a memo.
            const qsizetype start = m_report.lineStart(line);
            const qsizetype length = m_report.lineLength(line) + 1;
            QList<QTextLayout::FormatRange> selections;
            const qsizetype from = std::max<qsizetype>(selectionStart() - start, -1);
            const qsizetype to = std::min<qsizetype>(selectionEnd() - start, length + 1);
            if (from < length && to > 0 && to > from)
                selections.append(QTextLayout::FormatRange{static_cast<int>(from),
                                                           static_cast<int>(to - from), selected});
            layout->draw(&painter, offset, selections, exposed);
            if (m_cursorOn && m_position >= start && m_position < start + length)
                layout->drawCursor(&painter, offset, static_cast<int>(m_position - start),
                                   cursorWidth);
        }
        offset.ry() += height;
        if (offset.y() > bottom)
            break;
    }
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    // Also runs when the scroll bar comes or goes, from inside updateScrollRange; the relayout
    // then computes the range for the new width.
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

bool ReportView::event(QEvent *event)
{
    // Kept from the window's shortcuts while the report has the focus, as in any memo.
    if (event->type() == QEvent::ShortcutOverride && isMemoKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// Works out the caret's line and row once, then looks the key up in a table of moves. The lambdas
// hold these locals by reference, which is sound because the chosen one runs before the method
// returns. A key that matches nothing goes to the base class.
void ReportView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const qsizetype line = m_report.lineAt(m_position);
    const qsizetype lineStart = m_report.lineStart(line);
    const QTextLayout *layout = layoutOf(line);
    const int column = static_cast<int>(m_position - lineStart);
    const QTextLine row = layout->lineAt(visualLineOf(line, m_position));
    // Both maxima guard the division: a page is at least one row, and a line spacing of 0 can't
    // divide. A view 300 high with a spacing of 16 moves 18 rows.
    const int pageRows =
        std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
    const auto wordAfter = [&] {
        // The layout ends with its line, so from the line's end the step goes over the break to
        // the next line. At the end of the text moveCursor clamps it.
        if (column >= m_report.lineLength(line))
            return m_position + 1;
        return lineStart + layout->nextCursorPosition(column, QTextLayout::SkipWords);
    };
    const auto wordBefore = [&] {
        // From the line's start the step goes back over the break before it.
        if (column == 0)
            return m_position - 1;
        return lineStart + layout->previousCursorPosition(column, QTextLayout::SkipWords);
    };
    const auto rowEnd = [&] {
        // In a wrapped row "hello " that starts at 0 the end is 6, which is already the next row's
        // start, so it is taken back to 5 and the caret stays on this row.
        qsizetype end = lineStart + row.textStart() + row.textLength();
        // A wrapped row ends before the blank it broke at.
        if (row.lineNumber() + 1 < layout->lineCount() && row.textLength() > 0 &&
            text().at(end - 1).isSpace())
            --end;
        return end;
    };
    // Pairs the plain and the selecting key of one move with its target, so both forms share one
    // calculation, done only for the key that matched.
    struct Move
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        std::function<qsizetype()> to;
    };
    const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         [&] {
             return m_position + 1;
         }},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         [&] {
             return m_position - 1;
         }},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, wordAfter},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, wordBefore},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
         [&] {
             return positionBelow(m_position, 1);
         }},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
         [&] {
             return positionBelow(m_position, -1);
         }},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
         [&] {
             return lineStart + row.textStart();
         }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, rowEnd},
        {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock,
         [&] {
             return lineStart;
         }},
        {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock,
         [&] {
             return lineStart + m_report.lineLength(line);
         }},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
         [&] {
             return positionBelow(m_position, pageRows);
         }},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
         [&] {
             return positionBelow(m_position, -pageRows);
         }},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
         [] {
             return qsizetype(0);
         }},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
         [&] {
             return text().size();
         }},
    };
    for (const Move &move : moves) {
        // The selecting form keeps the anchor, which extends the selection; the plain form brings
        // the anchor along.
        const bool selecting = event->matches(move.select);
        if (selecting || event->matches(move.move)) {
            moveCursor(move.to(), selecting);
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // With Shift the anchor stays and the click extends the selection.
    moveCursor(positionAt(event->position().toPoint()),
               event->modifiers().testFlag(Qt::ShiftModifier));
    m_dragging = true;
}

void ReportView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    QPoint point = event->position().toPoint();
    // Dragged past the top or the bottom: the view scrolls a row towards it.
    if (point.y() < 0 && (m_topLine > 0 || m_topVisualLine > 0)) {
        moveCursor(positionBelow(positionAt(QPoint(point.x(), 0)), -1), true);
        return;
    }
    if (point.y() >= viewport()->height()) {
        // The row after the one at the bottom edge, scrolled into view in the same way. Each mouse
        // event moves one row; no timer keeps the scrolling going.
        moveCursor(positionBelow(positionAt(QPoint(point.x(), viewport()->height() - 1)), 1), true);
        return;
    }
    moveCursor(positionAt(point), true);
}

void ReportView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    // The selection is published once the drag ends, not at each move of it. A double click does
    // not set m_dragging, so moving on from one leaves its word selected.
    m_dragging = false;
    publishSelection();
}

// A double click selects the word under the mouse.
void ReportView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype position = positionAt(event->position().toPoint());
    const qsizetype line = m_report.lineAt(position);
    const qsizetype lineStart = m_report.lineStart(line);
    const QString lineText = m_report.line(line).toString();
    // The finder sees one line alone, so a word can't run over a line break.
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, lineText);
    words.setPosition(static_cast<int>(position - lineStart));
    qsizetype start = words.position();
    // A click right at a word's start keeps that place; going back from there would select what
    // lies before it. In "foo bar" position 5 goes back to 4 and on to 7, and position 4 stays at
    // 4: both select "bar".
    if (!words.isAtBoundary() ||
        !words.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
        start = std::max<qsizetype>(words.toPreviousBoundary(), 0);
    // The search backwards may have moved the finder, so it is set again before looking for the
    // end.
    words.setPosition(static_cast<int>(position - lineStart));
    qsizetype end = words.toNextBoundary();
    // At the line's end there is no further boundary and the finder returns -1.
    if (end < 0)
        end = lineText.size();
    m_anchor = lineStart + start;
    moveCursor(lineStart + end, true);
    publishSelection();
}

// A read-only memo's menu: copy what is selected, select everything.
void ReportView::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // popup() returns while the menu is still open, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The translation context is the one of Qt's own text boxes, so Qt's translations of these
    // captions serve here as well.
    QAction *copyAction = menu->addAction(
        withKey(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QKeySequence::Copy),
        this, &ReportView::copy);
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setEnabled(hasSelection());
    setThemeIcon(copyAction, QStringLiteral("edit-copy"));
    menu->addSeparator();
    QAction *all =
        menu->addAction(withKey(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                                QKeySequence::SelectAll),
                        this, &ReportView::selectAll);
    all->setObjectName(QStringLiteral("select-all"));
    all->setEnabled(!isEmpty());
    setThemeIcon(all, QStringLiteral("edit-select-all"));
    menu->popup(event->globalPos());
}

// The caret blinks while the report has the focus, so the keyboard's place in it shows.
void ReportView::restartBlink()
{
    if (!hasFocus())
        return;
    m_cursorOn = true;
    const int flash = QApplication::cursorFlashTime();
    // The flash time is a full cycle, shown and hidden, so the timer runs at half of it: 1000 ms
    // toggles the caret every 500. Below 2 the half would be 0, and the caret stays on without
    // blinking.
    if (flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void ReportView::focusInEvent(QFocusEvent *event)
{
    restartBlink();
    // The whole viewport is repainted, as the selection changes its colours with the focus too.
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void ReportView::focusOutEvent(QFocusEvent *event)
{
    m_blink.stop();
    m_cursorOn = false;
    // Losing the focus ends a drag, so later mouse moves do not go on changing the selection.
    m_dragging = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void ReportView::timerEvent(QTimerEvent *event)
{
    // The base class may run timers of its own; theirs are passed on.
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    viewport()->update();
}

void ReportView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the rows and needs new layouts. Colours are read at each paint, so a
    // change of palette or window activation needs just a repaint.
    if (event->type() == QEvent::FontChange)
        relayout();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ActivationChange)
        viewport()->update();
}
