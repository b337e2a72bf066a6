// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

/// Returns the program's 32 x 32 icon: two gold stars over a white funnel on navy
/// (the same picture as icons/varnok.svg).
QIcon appIcon();
