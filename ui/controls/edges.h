// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QPainter;
class QRect;

/// Draws a frame on the inside of `rect`: its top and left edges in `topLeft`, its bottom and
/// right edges in `bottomRight`. Each edge is snapped to whole device pixels inside the rect, so
/// that at a fractional scale (1.25, 1.5) no edge falls between two pixels and vanishes; at
/// twice the scale and above an edge is two device pixels thick.
void drawEdges(QPainter &painter, const QRect &rect, const QColor &topLeft,
               const QColor &bottomRight);
