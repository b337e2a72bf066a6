// SPDX-License-Identifier: MIT
#include "ui/controls/itemgroup.h"

#include "ui/controls/edges.h"
#include "ui/controls/itemgroupaccessible.h"
#include "ui/controls/rowlabel.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <optional>

namespace {

// Paints a whole group of check or radio items as one widget and handles its mouse, keys, tool
// tips and accessibility events. Geometry runs from measure, which caches text widths, through
// grid to itemRect, and painting, hit testing and item tool tips share that rectangle. Input moves
// the current item and ends in activate, where a subclass changes the state, for example through
// setOn. Groups joined by lineUp share one grid, so a change of font, style or label sample in one
// member has to discard it for them all.
constexpr int columnGap = 6; // between an item's caption and the next column's mark
constexpr int labelGap = 8;  // between the row label and the first column
constexpr QMargins framedMargins(7, 3, 7, 3);

} // namespace

// The column count is raised to at least 1 because itemRect and naturalHeight divide by it. Items
// start unchecked and without a tool tip of their own.
ItemGroup::ItemGroup(Mark mark, const QString &label, const QStringList &items, int columns,
                     QWidget *parent)
    : QWidget(parent)
    , m_mark(mark)
    , m_label(label)
    , m_columns(qMax(1, columns))
{
    installItemGroupAccessibility();

    m_items.reserve(static_cast<std::size_t>(items.size()));
    for (const QString &text : items)
        m_items.push_back({text, {}, false});
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button held, or the hover highlight would not follow the pointer.
    setMouseTracking(true);
}

int ItemGroup::count() const
{
    return static_cast<int>(m_items.size());
}

QString ItemGroup::itemText(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].text
                                         : QString();
}

QString ItemGroup::label() const
{
    return m_label;
}

bool ItemGroup::isOn(int index) const
{
    // An index out of range reads as off, so callers may pass -1.
    return index >= 0 && index < count() && m_items[static_cast<std::size_t>(index)].on;
}

void ItemGroup::setOn(int index, bool on)
{
    // Returning on an unchanged state keeps the signal to real changes, and stops a slot that sets
    // the same value again from looping.
    if (index < 0 || index >= count() || isOn(index) == on)
        return;
    m_items[static_cast<std::size_t>(index)].on = on;
    // A hidden group skips the rectangle, which would force a text measurement; it is painted in
    // full when shown.
    if (isVisible())
        update(itemRect(index));
    if (QAccessibleInterface *item = accessibleItem(this, index)) {
        QAccessible::State changed;
        // This marks which state bit changed, not its new value, so it is true for unchecking as
        // well.
        changed.checked = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    }
    // Emitted last, so a slot that calls isOn already reads the new state.
    emit itemStateChanged(index, on);
}

void ItemGroup::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    const int previous = m_current;
    m_current = index;
    // Both the old and the new item need repainting, since the focus frame moves from one to the
    // other.
    if (isVisible()) {
        update(itemRect(previous));
        update(itemRect(m_current));
    }
    // Assistive technology hears of the move only while the group has the focus; otherwise
    // focusInEvent reports the current item later.
    if (hasFocus())
        notifyFocus();
}

void ItemGroup::notifyFocus()
{
    if (QAccessibleInterface *item = accessibleItem(this, m_current)) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void ItemGroup::setItemToolTip(int index, const QString &text)
{
    if (index >= 0 && index < count())
        m_items[static_cast<std::size_t>(index)].toolTip = text;
}

QString ItemGroup::itemToolTip(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)].toolTip
                                         : QString();
}

void ItemGroup::setFramed(bool framed)
{
    m_framed = framed;
    updateGeometry();
    update();
}

QMargins ItemGroup::margins() const
{
    return m_framed ? framedMargins : QMargins();
}

// Held jointly by the groups that lineUp joins. The members are guarded pointers, so a destroyed
// group reads as null and is skipped; the grid stays empty until one of them asks for it.
struct ItemGroup::SharedGrid
{
    std::vector<QPointer<ItemGroup>> members;
    std::optional<Grid> grid;
};

void ItemGroup::lineUp(const std::vector<ItemGroup *> &groups)
{
    auto shared = std::make_shared<SharedGrid>();
    for (ItemGroup *group : groups) {
        shared->members.emplace_back(group);
        group->m_sharedGrid = shared;
        group->updateGeometry();
        group->update();
    }
}

void ItemGroup::setLabelColumnSample(const QString &sample)
{
    // The sample is a text whose width the label column must at least hold. It feeds both the
    // cached widths and the shared grid, so both are dropped here.
    m_labelSample = sample;
    m_measured = false;
    if (m_sharedGrid)
        m_sharedGrid->grid.reset();
    updateGeometry();
    update();
}

// Fills the width caches on first use, so building a group costs no font work. Anything that
// alters the font or a measured text must clear m_measured, or the layout keeps the old widths.
void ItemGroup::measure() const
{
    if (m_measured)
        return;
    m_measured = true;
    const QFontMetrics metrics = fontMetrics();
    m_textWidths.clear();
    for (const Item &item : m_items)
        m_textWidths.push_back(metrics.horizontalAdvance(item.text));
    m_labelTextWidth = m_label.isEmpty() ? 0 : metrics.horizontalAdvance(m_label);
    m_labelSampleWidth = m_labelSample.isEmpty() ? 0 : metrics.horizontalAdvance(m_labelSample);
}

int ItemGroup::textWidth(int index) const
{
    measure();
    return m_textWidths[static_cast<std::size_t>(index)];
}

int ItemGroup::labelTextWidth() const
{
    measure();
    return m_labelTextWidth;
}

bool ItemGroup::labelAbove() const
{
    // With a single column the label takes a row of its own, so it adds height in firstItemTop and
    // no width in itemsLeft.
    return m_columns == 1 && !m_label.isEmpty();
}

int ItemGroup::markSize() const
{
    return style()->pixelMetric(m_mark == Mark::Check ? QStyle::PM_IndicatorWidth
                                                      : QStyle::PM_ExclusiveIndicatorWidth,
                                nullptr, this);
}

int ItemGroup::markSpacing() const
{
    return style()->pixelMetric(m_mark == Mark::Check ? QStyle::PM_CheckBoxLabelSpacing
                                                      : QStyle::PM_RadioButtonLabelSpacing,
                                nullptr, this);
}

int ItemGroup::rowHeight() const
{
    return qMax(fontMetrics().height(), markSize()) + 5;
}

// Works out the grid this group needs by itself. A label 40 wide with a sample 56 wide gives a
// label column of 56 + 8 = 64; the pitch is that of the widest item, so columns are equally wide.
ItemGroup::Grid ItemGroup::ownGrid() const
{
    measure();
    Grid own;
    if (!m_label.isEmpty() && !labelAbove())
        own.labelWidth = qMax(m_labelTextWidth, m_labelSampleWidth) + labelGap;
    int widest = 0;
    for (const int width : m_textWidths)
        widest = qMax(widest, width);
    own.pitch = markSize() + markSpacing() + widest + columnGap;
    return own;
}

// Returns the group's own grid, or for joined groups the largest label width and pitch among the
// living members: pitches of 70 and 84 give 84 to both. It calls ownGrid on the members and not
// grid, which would recurse. The result is kept until a member resets it.
ItemGroup::Grid ItemGroup::grid() const
{
    if (!m_sharedGrid)
        return ownGrid();
    if (!m_sharedGrid->grid) {
        Grid shared;
        for (const QPointer<ItemGroup> &member : m_sharedGrid->members) {
            if (!member)
                continue;
            const Grid own = member->ownGrid();
            shared.labelWidth = qMax(shared.labelWidth, own.labelWidth);
            shared.pitch = qMax(shared.pitch, own.pitch);
        }
        m_sharedGrid->grid = shared;
    }
    return *m_sharedGrid->grid;
}

int ItemGroup::itemsLeft() const
{
    return margins().left() + (labelAbove() ? 0 : grid().labelWidth);
}

int ItemGroup::firstItemTop() const
{
    return margins().top() + (labelAbove() ? rowHeight() : 0);
}

// Items fill row by row: with 3 columns, item 7 sits in column 7 % 3 = 1 and row 7 / 3 = 2. The
// width follows the item's own text, not the pitch, so the blank space after a short caption is
// not clickable. An index out of range gives an empty rectangle, and updating that repaints
// nothing.
QRect ItemGroup::itemRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int x = itemsLeft() + (index % m_columns) * grid().pitch;
    const int y = firstItemTop() + (index / m_columns) * rowHeight();
    const int width = markSize() + markSpacing() + textWidth(index) + 3;
    return {x, y, width, rowHeight()};
}

QRect ItemGroup::textRect(int index) const
{
    const QRect item = itemRect(index);
    const int left = item.left() + markSize() + markSpacing();
    return {left, item.top(), textWidth(index), item.height()};
}

int ItemGroup::itemAt(const QPoint &pos) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemRect(i).contains(pos))
            return i;
    }
    return -1;
}

int ItemGroup::naturalHeight() const
{
    // Rounds up to whole rows: 7 items in 3 columns give (7 + 2) / 3 = 3.
    const int rows = (count() + m_columns - 1) / m_columns;
    return firstItemTop() + rows * rowHeight() + margins().bottom();
}

QSize ItemGroup::sizeHint() const
{
    // Columns left unused by a short list claim no width, but an empty group still counts as one
    // column.
    const int usedColumns = qMin(m_columns, qMax(1, count()));
    int width = itemsLeft() + usedColumns * grid().pitch + cornerWidth() + margins().right();
    if (labelAbove())
        width = qMax(width, margins().left() + labelTextWidth() + margins().right());
    return {width, naturalHeight()};
}

QSize ItemGroup::minimumSizeHint() const
{
    return sizeHint();
}

bool ItemGroup::event(QEvent *event)
{
    // An item's own tip wins over the group's. Between items the index is -1, which yields an
    // empty text and so falls back to the group's tip.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = itemAt(help->pos());
        const QString own = itemToolTip(index);
        const QString text = own.isEmpty() ? toolTip() : own;
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The rectangle bounds the tip's life: an item's tip goes when the pointer leaves that
            // item, the group's when it leaves the widget.
            QToolTip::showText(help->globalPos(), text, this,
                               own.isEmpty() ? rect() : itemRect(index));
        }
        return true;
    }
    return QWidget::event(event);
}

void ItemGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_framed)
        drawEdges(painter, rect(), palette().color(QPalette::Mid),
                  palette().color(QPalette::Light));

    if (!m_label.isEmpty()) {
        const QRect labelRect(margins().left(), margins().top(), labelTextWidth() + 2, rowHeight());
        QPalette navy = palette();
        navy.setColor(QPalette::WindowText, rowLabelColour());
        style()->drawItemText(&painter, labelRect, Qt::AlignLeft | Qt::AlignVCenter, navy,
                              isEnabled(), m_label, QPalette::WindowText);
    }

    const int size = markSize();
    // Neighbouring items mostly show the same mark: a run of one state looks its picture up once.
    std::optional<uint> pictureState;
    QPixmap picture;
    for (int i = 0; i < count(); ++i) {
        const QRect item = itemRect(i);
        QStyleOptionButton mark;
        mark.initFrom(this);
        // No style object: styles that animate a control's state changes keep that state on
        // the object, and the items of one group would pass for one control changing state.
        mark.styleObject = nullptr;
        // initFrom copies the focus and hover of the whole group, which would light up every mark;
        // hover is then given back to the one item under the pointer.
        mark.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        mark.state |= isOn(i) ? QStyle::State_On : QStyle::State_Off;
        if (i == m_hovered && isEnabled())
            mark.state |= QStyle::State_MouseOver;
        // The mark looks pressed only while the pointer is still on the item, which shows that
        // letting go elsewhere will not activate it.
        if (i == m_pressed && i == m_hovered)
            mark.state |= QStyle::State_Sunken;
        if (pictureState != uint(mark.state)) {
            picture = markPicture(mark, size);
            pictureState = uint(mark.state);
        }
        painter.drawPixmap(item.left(), item.top() + (item.height() - size) / 2, picture);

        const QRect text = textRect(i);
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), m_items[static_cast<std::size_t>(i)].text,
                              QPalette::WindowText);
        if (i == m_current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            const int textHeight = fontMetrics().height();
            focus.rect = QRect(text.left() - 2, text.top() + (text.height() - textHeight) / 2 - 1,
                               text.width() + 4, textHeight + 2);
            focus.backgroundColor = palette().color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

// Returns the mark drawn by the style, from the application's pixmap cache when it is there. The
// key must name whatever alters the picture: style, mark kind, state, size, pixel ratio and
// palette. Leaving one out would show a stale mark, such as an old colour after a palette change.
QPixmap ItemGroup::markPicture(QStyleOptionButton &option, int size) const
{
    // A tab holds dozens of marks in a handful of states; the style draws each state once.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("varnok-mark-%1-%2-%3-%4-%5-%6")
                            .arg(quintptr(style()))
                            .arg(int(m_mark))
                            .arg(uint(option.state))
                            .arg(size)
                            .arg(ratio)
                            .arg(palette().cacheKey());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Allocated in device pixels, so a mark of 16 at ratio 1.5 gets 24 by 24 and stays sharp; with
    // the ratio set, painting still uses logical units.
    picture = QPixmap(QSize(size, size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is copied into the cache.
        QPainter painter(&picture);
        option.rect = QRect(0, 0, size, size);
        style()->drawPrimitive(m_mark == Mark::Check ? QStyle::PE_IndicatorCheckBox
                                                     : QStyle::PE_IndicatorRadioButton,
                               &option, &painter, this);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

void ItemGroup::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = itemAt(event->position().toPoint());
    // A press only arms the item and makes it current; the state changes on release. Setting the
    // hovered item too makes the mark look pressed at once, even if no move came before.
    if (index >= 0) {
        m_pressed = index;
        m_hovered = index;
        setCurrentIndex(index);
        update(itemRect(index));
    }
    event->accept();
}

void ItemGroup::mouseMoveEvent(QMouseEvent *event)
{
    const int index = itemAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another item, not on each move. Either index may
    // be -1, whose empty rectangle costs nothing.
    if (index != m_hovered) {
        update(itemRect(m_hovered));
        m_hovered = index;
        update(itemRect(m_hovered));
    }
    QWidget::mouseMoveEvent(event);
}

void ItemGroup::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int pressed = m_pressed;
    // Disarmed before activate runs, so that slots called from there find no press pending.
    // Releasing outside the pressed item cancels the click.
    m_pressed = -1;
    update(itemRect(pressed));
    if (itemAt(event->position().toPoint()) == pressed && isEnabled())
        activate(pressed);
    event->accept();
}

void ItemGroup::leaveEvent(QEvent *event)
{
    update(itemRect(m_hovered));
    m_hovered = -1;
    QWidget::leaveEvent(event);
}

void ItemGroup::keyPressEvent(QKeyEvent *event)
{
    // Arrows move by a signed offset in display order, a whole row for Up and Down. Left from the
    // first item of a row therefore goes to the last item of the row above.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -m_columns;
        break;
    case Qt::Key_Down:
        step = m_columns;
        break;
    case Qt::Key_Space:
        // Holding Space down would otherwise flip a check item over and over.
        if (!event->isAutoRepeat())
            activate(m_current);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const int target = m_current + step;
    // A step past either end leaves the current item alone: with 7 items in 3 columns, Down from
    // item 5 aims at 8 and does nothing. The key is still accepted, so it does not pass on to the
    // parent.
    if (target >= 0 && target < count()) {
        setCurrentIndex(target);
        // In a radio group the arrows choose, as they do between radio buttons.
        if (m_mark == Mark::Radio)
            activate(target);
    }
    event->accept();
}

void ItemGroup::focusInEvent(QFocusEvent *event)
{
    update();
    // The group is one focus stop, so assistive technology must be told which item inside it is
    // current.
    notifyFocus();
    QWidget::focusInEvent(event);
}

void ItemGroup::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void ItemGroup::changeEvent(QEvent *event)
{
    // Text widths depend on the font and mark sizes on the style. The shared grid goes too, since
    // this group may have set its maximum, and the other members recompute it when they next ask.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_measured = false;
        if (m_sharedGrid)
            m_sharedGrid->grid.reset();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
