// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// Returns where a window frame of `frameSize` goes: at `preferred` when it lies there wholly
/// inside `available`, else moved as little as it takes to lie inside. A frame wider or taller
/// than `available` keeps its top-left corner in it, so that its title bar can still be grabbed.
QPoint fitFrame(QPoint preferred, QSize frameSize, const QRect &available);
