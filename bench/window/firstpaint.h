// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

/// Ends the process once the window has been painted for the first time: the paint that
/// follows its first expose has reached the screen (or the offscreen buffer).
void exitAfterFirstPaint(QWidget *window);
