// SPDX-License-Identifier: MIT
#include "ui/history/trenddelegate.h"

#include "ui/history/trendmodel.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

// Draws a marked cell in layers and leaves every other cell to the base class. The style's item
// panel goes down first, then the rounded red cell with its caption, and last the focus frame when
// the cell has the keyboard. The painter's state is saved around the middle layer so its pen,
// brush and font do not leak into other cells.
void TrendDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    if (!index.data(TrendModel::MarkedRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The selection under the coloured cell, the keyboard's focus frame over it: a selected
    // marked cell still shows its caption on its colour.
    QStyleOptionViewItem frame = option;
    initStyleOption(&frame, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &frame, painter, widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 pixels on each side leaves a rim where the panel underneath, and so the
    // selection, stays visible.
    const QRectF cell = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(Qt::NoPen);
    painter->setBrush(selected ? QColor(0x8e, 0x1b, 0x1b) : QColor(0xd0, 0x31, 0x2d));
    painter->drawRoundedRect(cell, 4, 4);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = QColor(0xd0, 0x31, 0x2d);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
