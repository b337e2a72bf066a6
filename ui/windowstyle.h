// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

/// The platform's style with the window's own measures and marks on top:
///   - the tab strip is 20 pixels high, so each page has its full height;
///   - a dotted focus mark on whatever has the focus (tabs, items, buttons), shown always, not
///     only after the keyboard was used;
///   - panel and group-box frames snapped to whole device pixels, so that no edge vanishes at a
///     fractional scale.
class WindowStyle : public QProxyStyle
{
    Q_OBJECT

public:
    WindowStyle();

    /// Height of a tab of the page control.
    static constexpr int tabHeight = 20;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};
