// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

/// Returns the font of every label, item and text box: Tahoma at 12 pixels, or where Tahoma
/// is missing a sans-serif face that has the Chinese glyphs.
QFont windowFont();
