// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

/// Gives a read-only result field the system's tooltip colours, so it reads as output.
void useTooltipBackground(QWidget *widget);
