// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

/// Makes a read-only text box refuse input-method text. Qt's read-only edits and memos tell an
/// input method that they take its text, and then take it, so Chinese typed with the focus on
/// such a box would land in it.
void refuseInputMethod(QWidget *box);
