// SPDX-License-Identifier: MIT
#pragma once

// The start-up's second thread, where fontconfig configures the fonts; elsewhere these do
// nothing. Reading fontconfig's files is a third of the instructions before the window's first
// paint, and touching fresh memory for the first time a good part of its time: on a second core
// both go on while the application object is made and the window is built.

/// Starts the thread, which reads the font configuration first. Call first thing in main().
void startStartUpThread();

/// Returns once the font configuration is read, reading it here if the thread has had no core
/// yet; meanwhile readies the memory that the window's widgets will take. Then, where the
/// window's picture is drawn in this process's memory, the thread readies the memory for it.
/// Call once the application object exists, before the first use of the fonts.
void awaitFontConfiguration();

/// Gives the memory readied for the window's first picture back to the allocator, which hands it
/// to that picture. Call once the window is made, before it shows.
void releaseFirstPictureMemory();
