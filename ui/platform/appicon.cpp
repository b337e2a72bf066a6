// SPDX-License-Identifier: MIT
#include "ui/platform/appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>

namespace {

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Since y grows
// downwards, -90 degrees points up: centre (10, 9) with outer radius 5.5 puts the first tip at
// (10, 3.5).
QPolygonF star(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return points;
}

} // namespace

QIcon appIcon()
{
    QPixmap pixmap(32, 32);
    // A new pixmap's pixels are undefined until filled; the corners outside the rounded square
    // stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(0x0b, 0x1d, 0x5a), 1.0));
    painter.setBrush(QColor(0x1f, 0x3a, 0x93));
    // The one-pixel outline straddles this edge, reaching from 0.5 to 31.5, so it is not clipped.
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf5, 0xc5, 0x18));
    painter.drawPolygon(star(QPointF(10, 9), 5.5, 2.3));
    painter.drawPolygon(star(QPointF(22, 9), 5.5, 2.3));

    painter.setBrush(Qt::white);
    const QPolygonF funnel{QPointF(5, 16),  QPointF(27, 16), QPointF(18, 23),
                           QPointF(18, 28), QPointF(14, 30), QPointF(14, 23)};
    painter.drawPolygon(funnel);
    // Painting ends before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}
