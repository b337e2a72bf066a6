// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

/// The platform's style with the window's own measures and marks on top:
///   - the tab strip is 20 pixels high and a page fills its pane but for a 2-pixel frame, so
///     each page has its full 561 x 401 pixels;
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

    /// Room beside a tab's caption, both sides together: ten tabs fit the strip at once.
    static constexpr int tabCaptionSpace = 14;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;

private:
    bool m_fusion = false; ///< the platform's style is Fusion
};
