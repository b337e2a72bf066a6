// SPDX-License-Identifier: MIT
#include "ui/pages/pagecontrols.h"

#include "ui/controls/memo.h"
#include "ui/controls/pushbutton.h"
#include "ui/pages/pagegeometry.h"

#include <QFrame>
#include <QLabel>

namespace pagecontrols {

// The parent given here owns the new control, as in the functions below, so callers may keep the
// pointer but need not delete it.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

Memo *memo(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *memo = new Memo(parent);
    memo->setObjectName(name);
    // A text box has no caption to be announced by, so the caller supplies its spoken name.
    memo->setAccessibleName(accessibleName);
    return memo;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry)
{
    auto *button = new PushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QFrame *commandStrip(QWidget *page, const QString &prefix)
{
    auto *strip = new QFrame(page);
    // The prefix replaces %1: "Check" would give "pnlCheckButtons".
    strip->setObjectName(QStringLiteral("pnl%1Buttons").arg(prefix));
    strip->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // In the page's own coordinates this covers x 12 to 548 and y 344 to 388.
    strip->setGeometry(pagegeometry::contentLeft, pagegeometry::stripTop,
                       pagegeometry::contentWidth, 45);
    strip->setAccessibleName(QStringLiteral("命令"));
    return strip;
}

} // namespace pagecontrols
