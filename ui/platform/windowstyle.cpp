// SPDX-License-Identifier: MIT
#include "ui/platform/windowstyle.h"

#include "ui/controls/edges.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

WindowStyle::WindowStyle()
    : QProxyStyle(nullptr)
    , m_fusion(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    // The platform styles leave some 24 pixels beside a caption, and ten tabs would then need
    // scroll arrows; the captions stay whole with less.
    if (metric == PM_TabBarTabHSpace)
        return tabCaptionSpace;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize WindowStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                    const QSize &size, const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        const bool horizontal =
            !tab || tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::RoundedSouth ||
            tab->shape == QTabBar::TriangularNorth || tab->shape == QTabBar::TriangularSouth;
        if (horizontal)
            result.setHeight(tabHeight);
    }
    return result;
}

QRect WindowStyle::subElementRect(SubElement element, const QStyleOption *option,
                                  const QWidget *widget) const
{
    // Under a tab strip along the top, the page is what the strip leaves, less the frame.
    const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    if (element == SE_TabWidgetTabContents && frame &&
        (frame->shape == QTabBar::RoundedNorth || frame->shape == QTabBar::TriangularNorth)) {
        constexpr int frameWidth = 2;
        return QRect(frame->rect.left() + frameWidth,
                     frame->rect.top() + frame->tabBarSize.height() + frameWidth,
                     frame->rect.width() - 2 * frameWidth,
                     frame->rect.height() - frame->tabBarSize.height() - 2 * frameWidth);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void WindowStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // Tabs and push buttons: the caption with the dotted mark round it while the control has
    // the focus, however the focus came.
    QRect markAround;
    if (element == CE_TabBarTabLabel && (option->state & State_HasFocus))
        markAround = subElementRect(SE_TabBarTabText, option, widget).adjusted(-3, 1, 3, -1);
    else if (element == CE_PushButtonLabel && (option->state & State_HasFocus))
        markAround = option->rect.adjusted(1, 1, -1, -1);
    if (markAround.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The caption without the base style's own mark, which some styles draw only after the
    // keyboard was used.
    const auto drawWithoutFocus = [&](auto copy) {
        copy.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &copy, painter, widget);
    };
    if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option))
        drawWithoutFocus(*tab);
    else if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
        drawWithoutFocus(*button);
    else
        QProxyStyle::drawControl(element, option, painter, widget);

    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = markAround;
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect: {
        // A dotted line in the text colour, as on classic Windows: visible on any background.
        painter->save();
        QPen pen(option->palette.color(QPalette::WindowText), 0, Qt::DotLine);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    case PE_Frame:
        // Panels (not the text boxes, which keep the platform's frame): one line, sunken or
        // raised.
        if (widget && !qobject_cast<const QAbstractScrollArea *>(widget)) {
            const QColor dark = option->palette.color(QPalette::Mid);
            const QColor light = option->palette.color(QPalette::Light);
            if (option->state & State_Sunken)
                drawEdges(*painter, option->rect, dark, light);
            else
                drawEdges(*painter, option->rect, light, dark);
            return;
        }
        break;
    case PE_FrameTabWidget:
        // Fusion strokes the pane's edges as lines, and the raster engine splits a line as tall
        // as a page across threads, which costs more to start than the line; filled edges do
        // not. The pane's raised edge in two tones, as classic tab pages have it.
        if (m_fusion) {
            const QPalette &palette = option->palette;
            drawEdges(*painter, option->rect, palette.color(QPalette::Light),
                      palette.color(QPalette::Dark));
            drawEdges(*painter, option->rect.adjusted(1, 1, -1, -1),
                      palette.color(QPalette::Midlight), palette.color(QPalette::Mid));
            return;
        }
        break;
    case PE_FrameGroupBox: {
        // Etched: a dark line with a light one inside it.
        const QColor dark = option->palette.color(QPalette::Mid);
        const QColor light = option->palette.color(QPalette::Light);
        drawEdges(*painter, option->rect, dark, light);
        drawEdges(*painter, option->rect.adjusted(1, 1, -1, -1), light, dark);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
