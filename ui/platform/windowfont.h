// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

/// Makes Tahoma available where the system lacks it but a stand-in is installed. Call once the
/// application object exists, before windowFont() is used.
void addTahomaStandIn();

/// Returns the font of every label, item and text box: Tahoma at 12 pixels, or where Tahoma
/// is missing a sans-serif face that has the Chinese glyphs.
QFont windowFont();
