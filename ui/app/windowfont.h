// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

/// Starts reading the system's font configuration on a thread of its own where fontconfig
/// configures the fonts (elsewhere it does nothing). Reading its files is a third of the
/// instructions before the window's first paint; on a second core it goes on while the
/// application object is made. Call first thing in main(); addTahomaStandIn(), the first use of
/// the fonts, waits for it, or reads the configuration itself if the thread has had no core yet.
void startReadingFontConfiguration();

/// Makes Tahoma available where the system lacks it but a stand-in is installed. Call once the
/// application object exists, before windowFont() is used.
void addTahomaStandIn();

/// Returns the font of every label, item and text box: Tahoma at 12 pixels, or where Tahoma
/// is missing a sans-serif face that has the Chinese glyphs.
QFont windowFont();
