// SPDX-License-Identifier: MIT
#include "ui/controls/rowlabel.h"

#include <QLabel>

QColor rowLabelColour()
{
    return {0x00, 0x00, 0x80};
}

QLabel *createRowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    // Set without a colour group, the navy covers the active, inactive and disabled states, so a
    // disabled label keeps it too.
    palette.setColor(QPalette::WindowText, rowLabelColour());
    label->setPalette(palette);
    return label;
}
