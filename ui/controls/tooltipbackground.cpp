// SPDX-License-Identifier: MIT
#include "ui/controls/tooltipbackground.h"

#include <QPalette>
#include <QWidget>

void useTooltipBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    // Each group takes its own tooltip colours; setting a role without naming the group would give
    // one colour to all three, the disabled state included.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::ToolTipBase));
        palette.setColor(group, QPalette::Text, palette.color(group, QPalette::ToolTipText));
    }
    widget->setPalette(palette);
}
