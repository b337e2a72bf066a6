// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QLabel;
class QString;
class QWidget;

/// Returns the navy of row labels.
QColor rowLabelColour();

/// Returns a new row label: the navy caption that names a row of items or entries.
QLabel *createRowLabel(const QString &text, QWidget *parent);
