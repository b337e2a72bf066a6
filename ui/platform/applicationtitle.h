// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/// Returns the application title, shown on the task bar and as the caption of message boxes.
inline QString applicationTitle()
{
    return QStringLiteral("Belvor二星选号工具[免费版]");
}
