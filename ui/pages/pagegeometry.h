// SPDX-License-Identifier: MIT
#pragma once

// The measures every page of the page control shares, the check page among them.
namespace pagegeometry {

// Below the page control: the strip of a tab's commands, and the width of a tab's content.
inline constexpr int stripTop = 344;
inline constexpr int contentLeft = 12;
inline constexpr int contentWidth = 537;
// One gap between stacked groups and boxes, on every tab.
inline constexpr int groupGap = 8;

} // namespace pagegeometry
