// SPDX-License-Identifier: MIT
#pragma once

/// Puts the picture that the Fusion style draws group box frames with into the pixmap cache,
/// read by the built-in PNG reader, so that the first paint does not load image plugins.
void cacheGroupBoxFrame();
