// SPDX-License-Identifier: MIT
#pragma once

/// Makes the calling thread give way to the window's thread: the history windows' workers and
/// the luck simulation's threads run as long as they need on every core, and the window still
/// answers at once while they do.
void giveWayToTheWindow();
