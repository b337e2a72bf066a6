// SPDX-License-Identifier: MIT
#include "ui/controls/edges.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <cmath>

// Maps the rect to device pixels, trims it inwards to whole ones and fills four strips, each
// mapped back to logical coordinates because the painter applies its transform again. Under a
// rotating or non-invertible transform nothing is drawn.
void drawEdges(QPainter &painter, const QRect &rect, const QColor &topLeft,
               const QColor &bottomRight)
{
    // Work in device pixels: the first and last whole pixels that the rect covers lie inside
    // the widget's clip however its fractional edges were rounded.
    const QTransform toDevice = painter.deviceTransform();
    if (!toDevice.isInvertible() || toDevice.isRotating())
        return;
    const QRectF device = toDevice.mapRect(QRectF(rect));
    // Without the slack, an edge computed as 10.0000001 would round up to 11 and lose a pixel.
    constexpr qreal slack = 1e-6;
    const qreal left = std::ceil(device.left() - slack);
    const qreal top = std::ceil(device.top() - slack);
    const qreal right = std::floor(device.right() + slack);
    const qreal bottom = std::floor(device.bottom() + slack);
    // Scale 1.5 gives one device pixel, scale 2 gives two.
    const qreal thickness = std::max<qreal>(1, std::floor(std::abs(toDevice.m11()) + slack));
    if (right - left < 2 * thickness || bottom - top < 2 * thickness)
        return;

    const QTransform toLogical = toDevice.inverted();
    const auto fill = [&](qreal x, qreal y, qreal width, qreal height, const QColor &colour) {
        painter.fillRect(toLogical.mapRect(QRectF(x, y, width, height)), colour);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fill(left, top, right - left, thickness, topLeft);
    fill(left, top, thickness, bottom - top, topLeft);
    fill(left, bottom - thickness, right - left, thickness, bottomRight);
    // Starts below the top strip, so the top right corner keeps the top-left colour.
    fill(right - thickness, top + thickness, thickness, bottom - top - thickness, bottomRight);
    painter.restore();
}
