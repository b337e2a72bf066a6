// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class Memo;
class QFrame;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

// The controls that every page of the page control makes the same way, the check page among
// them: each with its object name, its place and what assistive technology calls it.
namespace pagecontrols {

/// Returns a label showing `text` at `geometry`.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

/// Returns a memo, for its page to place.
Memo *memo(QWidget *parent, const QString &name, const QString &accessibleName);

/// Returns a button at `geometry`; assistive technology names it by its caption.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry);

/// Returns the strip of a tab's commands at the foot of its page, named "pnl<prefix>Buttons".
QFrame *commandStrip(QWidget *page, const QString &prefix);

} // namespace pagecontrols
